/*
 * Checks the tools page: the firmware wizard, which chooses an image, copies it onto the
 * receiver's drive and reboots, and the section that resets the receiver. Most tests use the real
 * data layer with a recording hub and temporary folders, so files are really copied and commands
 * can be read back as sent lines. Where exact routing matters, the loader model runs alone on a
 * stub that records calls, and the test makes the observer calls itself. Requests are made by
 * emitting the model's signals; results come back as signals of the step and progress objects,
 * often in a later turn of the event loop.
 */
#include "razero/data/Tools.h"
#include "razero/data/tools/IFwLoader.h"
#include "razero/model/Tools.h"
#include "settings/Collection.h"
#include "support/RecordingHub.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using razero::model::tools::FwLoader;
using razero::model::tools::ResetReceiver;
using razero::model::tools::fw_loader::Progress;
using razero::model::tools::fw_loader::stage::Download;
using razero::model::tools::fw_loader::stage::Reset;
using razero::model::tools::fw_loader::stage::Upload;

namespace {

QByteArray const resetLine = "$RESET$RESET,RAZERO\r\n";

// The tools page over the real data layer and hub, with its settings in a
// throw-away file.
struct Fixture
{
    // The stored value has to be in the settings before the model is built, because the model's
    // construction is what may replace it. That is why the model is created in the body and not as
    // a plain member.
    explicit Fixture(int storedNtripReceiver = 0)
    {
        settings.receiver().razero().tools().ntripClient().receiver().setValue(storedNtripReceiver);
        model = std::make_unique<razero::model::Tools>(settings.receiver().razero().tools(), data);
    }

    // The reference is valid only while the model lives; one test destroys the model before the
    // rest of the fixture.
    FwLoader& loader() { return *model->fwLoader(); }

    // An image of n bytes in its own folder, not yet chosen.
    QString image(qint64 n)
    {
        // Opening a file does not create its folder, so the folder comes first. It is kept apart
        // from the target folders, since copying into the image's own folder is refused.
        QDir(dir.path()).mkpath(QStringLiteral("image"));
        QString const path = dir.filePath(QStringLiteral("image/fw.img.gz"));
        QFile file(path);
        // The file gets its length by resizing, without writing content. An empty path tells the
        // caller that this failed.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(n))
            return {};
        return path;
    }

    QString folder(QString const& name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }

    // The folder is declared first and so removed last. The model is declared last and destroyed
    // first, while the data and hub it uses still exist.
    QTemporaryDir dir;
    settings::Collection settings{dir.filePath(QStringLiteral("ViziziZIDU.ini"))};
    support::RecordingHub hub;
    razero::data::Tools data{hub};
    std::unique_ptr<razero::model::Tools> model;
};

// What the loader model asked of its data object.
class RecordingLoader : public razero::data::tools::IFwLoader
{
public:
    // The observer is not kept, so this stub reports nothing back. Tests call progressSize,
    // progressStep, created and canceled on the model themselves.
    void attachObserver(razero::data::tools::IFwLoaderObserver*) override {}
    void checkFile() override { calls.append("checkFile"); }
    void copyFile(QUrl const&) override { calls.append("copyFile"); }
    void downloadFile() override { calls.append("downloadFile"); }
    void uploadFile(QUrl const&) override { calls.append("uploadFile"); }
    void resetReceiver() override { calls.append("resetReceiver"); }
    void copyCancel() override { calls.append("copyCancel"); }
    void downloadCancel() override { calls.append("downloadCancel"); }
    void uploadCancel() override { calls.append("uploadCancel"); }
    // Fixed answers that can be recognised later: the name must appear in the model right after
    // construction, the size text once a file is reported as created.
    QString fileName() const override { return QStringLiteral("start.img.gz"); }
    std::pair<qint64, QString> fileSize() const override { return { 2048, QStringLiteral("2 KiB") }; }

    // Holds the calls in order. Tests empty it between steps to look at one request alone.
    QStringList calls;
};

// Appends a name whenever a signal without arguments fires. The name is copied into the connection
// but the list is held by reference, so it must outlive the signals.
template <typename T>
void note(T* from, void (T::*signal)(), QStringList& calls, QString const& name)
{
    QObject::connect(from, signal, from, [&calls, name] { calls.append(name); });
}

// Every change the loader's step and progress objects announce, in order.
void record(FwLoader& loader, QStringList& calls)
{
    // All signals write into one list, so the order between different objects can be compared, not
    // just how often each one fired.
    note(loader.downloadStage(), &Download::infoChanged, calls, "download.info");
    note(loader.downloadStage(), &Download::completeChanged, calls, "download.complete");
    note(loader.uploadStage(), &Upload::infoChanged, calls, "upload.info");
    note(loader.uploadStage(), &Upload::fileSizeChanged, calls, "upload.fileSize");
    note(loader.resetStage(), &Reset::infoChanged, calls, "reset.info");
    note(loader.resetStage(), &Reset::warnChanged, calls, "reset.warn");
    note(loader.progress(), &Progress::sizeChanged, calls, "progress.size");
    note(loader.progress(), &Progress::stepChanged, calls, "progress.step");
    note(loader.progress(), &Progress::finished, calls, "progress.finished");
    note(&loader, &FwLoader::fileNameChanged, calls, "fileName");
}

} // namespace

class TestToolsModel : public QObject
{
    Q_OBJECT

private slots:
    // Whatever was stored, the NTRIP client forwards to a Razero receiver.
    void ntripReceiverKindIsRazero_data()
    {
        // The number is what the settings file held before the model was made. All three must end
        // as 1, the value for a Razero receiver.
        QTest::addColumn<int>("stored");
        QTest::newRow("unknown") << 0;
        QTest::newRow("Razero") << 1;
        QTest::newRow("U-blox") << 2;
    }

    void ntripReceiverKindIsRazero()
    {
        QFETCH(int, stored);
        Fixture f(stored);
        QCOMPARE(f.settings.receiver().razero().tools().ntripClient().receiver().value(), 1);
    }

    void toolsStayTheSame_data()
    {
        // These are property names, looked up at run time as QML would do it.
        QTest::addColumn<QByteArray>("name");
        for (char const* name : { "fwLoader", "resetReceiver", "ntripClient", "scatterPlot", "distToLast" })
            QTest::newRow(name) << QByteArray(name);
    }

    void toolsStayTheSame()
    {
        QFETCH(QByteArray, name);
        Fixture f;
        // Asking twice must give the same object, since views keep pointers to it and connect to
        // its signals.
        QObject* const first = f.model->property(name.constData()).value<QObject*>();
        QVERIFY(first);
        QCOMPARE(f.model->property(name.constData()).value<QObject*>(), first);
        // Fetching a tool must not talk to the receiver; commands go out only when an action is
        // requested.
        QVERIFY(f.hub.sent().isEmpty());
    }

    void stepTexts()
    {
        Fixture f;
        auto& loader = f.loader();
        QCOMPARE(loader.downloadStage()->nameFilters(),
                 (QStringList{ "Razero firmware file (*.img.gz)", "All files (*.*)" }));
        QCOMPARE(loader.downloadStage()->info(),
                 QStringLiteral("1. Select image arhive file on your disk. Make sure the file matches your receiver "
                                "model."));
        QCOMPARE(loader.uploadStage()->info(),
                 QStringLiteral("2. Select the receiver as one of the USB drive (~130MB, root folder) to upload the "
                                "file."));
        QCOMPARE(loader.resetStage()->info(),
                 QStringLiteral("3. Reboot the receiver to install the firmware. It may take a few minutes. The "
                                "receiver will be unavailable at the moment. You must be connected to the receiver "
                                "by COM/USB. Otherwise, restart the receiver manually."));
        QCOMPARE(loader.resetStage()->warn(),
                 QStringLiteral("WARNING! To boot properly, close all file managers with a connected USB drive before "
                                "restarting."));
        // The state before any file is chosen: step 1 open, no size and no name.
        QVERIFY(!loader.downloadStage()->complete());
        QVERIFY(loader.uploadStage()->fileSize().isEmpty());
        QVERIFY(loader.fileName().isEmpty());
    }

    // The page shown with no image chosen: step 1 is not complete and the
    // texts are read again; the same through the tools page.
    void updateWithoutImage()
    {
        Fixture f;
        QStringList calls;
        record(f.loader(), calls);
        // The signal is emitted on the page, not on the loader, so this also shows that the page
        // passes it on.
        emit f.model->update();
        // The order counts. Step 1 and the progress are put back first, then the texts are
        // announced. The signals come even though no value differs, which makes the views read the
        // texts again.
        QCOMPARE(calls, (QStringList{ "download.complete", "progress.size", "progress.step", "progress.finished",
                                      "download.info", "upload.info", "reset.info", "reset.warn" }));
        QVERIFY(!f.loader().downloadStage()->complete());
        calls.clear();
        emit f.model->idle();
        QVERIFY(calls.isEmpty());
    }

    // Choose an image, copy it onto the drive: the progress counts the bytes
    // and is reset at the end; step 1 stays complete.
    void chooseAndUpload()
    {
        Fixture f;
        auto& loader = f.loader();
        // 1536100 bytes: three times 512000 and a rest of 100, so a count that dropped the short
        // last piece would not match.
        qint64 const size = 3 * 512000 + 100;
        QString const image = f.image(size);
        QVERIFY(!image.isEmpty());
        QStringList calls;
        record(loader, calls);

        // Choosing an image is complete when the emit returns, as the list is compared without
        // waiting. The progress signals in it are the reset to zero.
        emit loader.copyFile(QUrl::fromLocalFile(image));
        QCOMPARE(calls, (QStringList{ "fileName", "download.complete", "upload.fileSize", "progress.size",
                                      "progress.step", "progress.finished" }));
        QCOMPARE(loader.fileName(), QStringLiteral("fw.img.gz"));
        QVERIFY(loader.downloadStage()->complete());
        QCOMPARE(loader.uploadStage()->fileSize(), f.data.fwLoader().fileSize().second);
        QVERIFY(!loader.uploadStage()->fileSize().isEmpty());

        // The progress is back at zero when the copy ends, so the highest values are caught while
        // it runs and compared afterwards.
        double largest = 0;
        qlonglong counted = 0;
        connect(loader.progress(), &Progress::sizeChanged, this,
                [&] { largest = std::max(largest, loader.progress()->size()); });
        connect(loader.progress(), &Progress::stepChanged, this,
                [&] { counted = std::max(counted, loader.progress()->step()); });
        // Created after the choice, which emitted finished too, so this spy sees only the end of
        // the copy.
        QSignalSpy finished(loader.progress(), &Progress::finished);
        QString const drive = f.folder(QStringLiteral("drive"));
        emit loader.uploadFile(QUrl::fromLocalFile(drive));
        // The copy ends in a later turn of the event loop, not inside the emit, so the test has to
        // wait for it.
        QVERIFY(finished.wait(30000));

        QCOMPARE(largest, double(size));
        QCOMPARE(counted, size);
        QCOMPARE(loader.progress()->size(), 0.0);
        QCOMPARE(loader.progress()->step(), 0);
        QVERIFY(loader.downloadStage()->complete());
        // The file keeps its own name in the target folder and has its full length there.
        QCOMPARE(QFileInfo(QDir(drive).filePath(QStringLiteral("fw.img.gz"))).size(), size);
    }

    // A cancel during the copy goes to the copy; the image stays chosen.
    void cancelDuringUpload()
    {
        Fixture f;
        auto& loader = f.loader();
        // 256 MiB, large enough for the copy to be still running when its first step is announced.
        QString const image = f.image(qint64(256) * 1024 * 1024);
        emit loader.copyFile(QUrl::fromLocalFile(image));
        // The progress itself triggers the cancel: a step change emits progressCancel at once, so
        // the cancel arrives in the middle of the copy.
        connect(loader.progress(), &Progress::stepChanged, &loader, &FwLoader::progressCancel);
        QSignalSpy finished(loader.progress(), &Progress::finished);
        QSignalSpy complete(loader.downloadStage(), &Download::completeChanged);
        QString const drive = f.folder(QStringLiteral("drive"));

        emit loader.uploadFile(QUrl::fromLocalFile(drive));
        QVERIFY(finished.wait(30000));

        QVERIFY(loader.downloadStage()->complete());
        // The spy was attached after the choice. A cancelled copy must not touch step 1 at all,
        // not even announce it unchanged.
        QCOMPARE(complete.count(), 0);
        // Hidden entries are counted as well, so a partial or temporary file left behind would be
        // found. The two dot entries are excluded because they exist in any folder.
        QVERIFY(QDir(drive).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }

    // The data layer's refusal reaches the views as error().
    void copyIntoTheImageFolderIsRefused()
    {
        Fixture f;
        auto& loader = f.loader();
        QString const image = f.image(1000);
        emit loader.copyFile(QUrl::fromLocalFile(image));
        QSignalSpy errors(&loader, &FwLoader::error);
        QSignalSpy finished(loader.progress(), &Progress::finished);

        // The target is the folder that holds the image, so source and destination would be the
        // same file.
        emit loader.uploadFile(QUrl::fromLocalFile(QFileInfo(image).path()));
        // The refusal may come during the emit or later. Waiting after it has already come would
        // run into the timeout, so the count is looked at first.
        QVERIFY(errors.count() == 1 || errors.wait(10000));

        QCOMPARE(errors.first().first().toString(), QStringLiteral("The file cannot be copied to the same directory"));
        // A refusal ends the operation like a normal finish, with one finished signal, and leaves
        // the image chosen.
        QCOMPARE(finished.count(), 1);
        QVERIFY(loader.downloadStage()->complete());
    }

    // The observer calls as the data layer makes them, on a loader that
    // only records what it is asked.
    void progressCounts()
    {
        // Declared before the loader, which works on it by reference, so it is also destroyed
        // after it.
        RecordingLoader data;
        FwLoader loader(data);
        QCOMPARE(loader.fileName(), QStringLiteral("start.img.gz"));
        QSignalSpy finished(loader.progress(), &Progress::finished);
        // The size is the total, while each step is an amount to add: 4096 and 4096 give 8192. The
        // created call then resets both to zero, announces the finish once and brings in the size
        // text.
        loader.progressSize(8192);
        loader.progressStep(4096);
        loader.progressStep(4096);
        QCOMPARE(loader.progress()->size(), 8192.0);
        QCOMPARE(loader.progress()->step(), 8192);
        loader.created();
        QCOMPARE(loader.progress()->size(), 0.0);
        QCOMPARE(loader.progress()->step(), 0);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(loader.uploadStage()->fileSize(), QStringLiteral("2 KiB"));
    }

    // Where a cancel goes, and whether a cancelled step leaves step 1
    // complete, by what the wizard was doing.
    void cancelByOperation_data()
    {
        // The columns are the request made first, the one call a cancel must cause, and whether
        // step 1 is still complete afterwards.
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<bool>("complete");
        QTest::newRow("none") << "" << "copyCancel" << false;
        QTest::newRow("choosing") << "copyFile" << "copyCancel" << false;
        QTest::newRow("downloading") << "downloadFile" << "downloadCancel" << false;
        // Uploading to the drive is a copy, so its cancel goes to copyCancel and not to
        // uploadCancel. The image was chosen earlier and stays so, which makes this the only row
        // that ends with step 1 complete.
        QTest::newRow("uploading") << "uploadFile" << "copyCancel" << true;
    }

    void cancelByOperation()
    {
        QFETCH(QString, operation);
        QFETCH(QString, cancel);
        QFETCH(bool, complete);
        RecordingLoader data;
        FwLoader loader(data);
        // Marks step 1 complete first, so that a false at the end must have been caused by what
        // follows.
        loader.created();
        QVERIFY(loader.downloadStage()->complete());
        // The paths need not exist, as the stub ignores its arguments. An empty operation starts
        // nothing.
        if (operation == "copyFile")
            emit loader.copyFile(QUrl::fromLocalFile(QStringLiteral("/tmp/fw.img.gz")));
        else if (operation == "downloadFile")
            emit loader.downloadFile();
        else if (operation == "uploadFile")
            emit loader.uploadFile(QUrl::fromLocalFile(QStringLiteral("/tmp")));
        // Drops the call that started the operation, leaving only the one made by the cancel.
        data.calls.clear();

        emit loader.progressCancel();
        QCOMPARE(data.calls, QStringList{ cancel });
        // Stands for the data layer's report that the cancel took effect. The model decides here,
        // by the operation it remembers, whether step 1 stays complete.
        loader.canceled();
        QCOMPARE(loader.downloadStage()->complete(), complete);

        // The operation ended with the cancel.
        data.calls.clear();
        // With the operation forgotten, a cancel takes the default route. The download row shows
        // it best: its first cancel went to downloadCancel, this one goes to copyCancel.
        emit loader.progressCancel();
        QCOMPARE(data.calls, QStringList{ "copyCancel" });
    }

    // Each reboot request is sent and announced a second later, also twice
    // within that second.
    void rebootForTheImage()
    {
        Fixture f;
        auto& loader = f.loader();
        QSignalSpy occured(&loader, &FwLoader::resetReceiverOccured);
        QElapsedTimer clock;
        clock.start();
        emit loader.resetReceiver();
        emit loader.resetReceiver();
        // Both commands are out before the event loop turns, while neither announcement has been
        // made. The second request must not replace or restart the wait of the first.
        QCOMPARE(f.hub.sent(), (QByteArrayList{ resetLine, resetLine }));
        QCOMPARE(occured.count(), 0);
        QVERIFY(QTest::qWaitFor([&] { return occured.count() == 2; }, 3000));
        // Qt's coarse timers may fire up to 5 percent early, which for 1000 ms is 950 ms.
        QVERIFY(clock.elapsed() >= 950);
    }

    void resetActions_data()
    {
        // Signals are given as SIGNAL strings so that one test body can serve all three actions.
        // The last two columns bound the delay of the announcement in milliseconds.
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<QByteArray>("started");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("least");
        QTest::addColumn<int>("most");
        QTest::newRow("factory settings") << QByteArray(SIGNAL(clearSettings())) << QByteArray(SIGNAL(restartStarted()))
                                          << QByteArray("$CLOST$CLEAR,RAZERO\r\n") << 95 << 1000;
        QTest::newRow("shut down") << QByteArray(SIGNAL(shutdown())) << QByteArray(SIGNAL(shutdownStarted()))
                                   << QByteArray("$RSSHUT$RESET,RAZERO,SHUTDOWN\r\n") << 0 << 90;
        QTest::newRow("fast restart") << QByteArray(SIGNAL(fastRestart())) << QByteArray(SIGNAL(fastRestartStarted()))
                                      << QByteArray("$RSFAST$RESET,RAZERO,FAST\r\n") << 0 << 90;
    }

    // The command goes at once; the announcement only after its delay.
    void resetActions()
    {
        QFETCH(QByteArray, action);
        QFETCH(QByteArray, started);
        QFETCH(QByteArray, line);
        QFETCH(int, least);
        QFETCH(int, most);
        Fixture f;
        ResetReceiver* const reset = f.model->resetReceiver();
        QSignalSpy spy(reset, started.constData());
        QElapsedTimer clock;
        clock.start();
        // The SIGNAL macro puts one code character before the signature. The spy wants it, but
        // indexOfSignal takes the bare signature, hence the step of one.
        int const index = reset->metaObject()->indexOfSignal(action.constData() + 1);
        QVERIFY(index >= 0);
        // The direct connection runs the action before invoke returns, so the sent line can be
        // compared right away.
        QVERIFY(reset->metaObject()->method(index).invoke(reset, Qt::DirectConnection));
        QCOMPARE(f.hub.sent(), QByteArrayList{ line });
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(2000));
        // The upper bound gets 500 ms of slack for a busy machine. Factory settings may take 95 to
        // 1500 ms, the other two up to 590 ms.
        QVERIFY2(clock.elapsed() >= least && clock.elapsed() <= most + 500, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(spy.count(), 1);
    }

    void rebootKeepingSettingsWaitsAsAsked_data()
    {
        QTest::addColumn<qsizetype>("delay");
        QTest::newRow("next turn") << qsizetype(0);
        QTest::newRow("1 ms") << qsizetype(1);
        QTest::newRow("serial port") << qsizetype(1000);
        // A negative delay must still lead to an announcement and counts as zero.
        QTest::newRow("negative") << qsizetype(-5);
    }

    void rebootKeepingSettingsWaitsAsAsked()
    {
        QFETCH(qsizetype, delay);
        Fixture f;
        ResetReceiver* const reset = f.model->resetReceiver();
        QSignalSpy spy(reset, &ResetReceiver::restartStarted);
        QElapsedTimer clock;
        clock.start();
        emit reset->noClearSettings(delay);
        QCOMPARE(f.hub.sent(), QByteArrayList{ "$RSHARD$RESET,RAZERO,HARD\r\n" });
        // Even with a delay of 0 the announcement is not made inside the emit; it waits for the
        // event loop.
        QCOMPARE(spy.count(), 0);
        QVERIFY(spy.wait(3000));
        // Allows 5 ms of timer tolerance: a delay of 1000 must take at least 995 ms. For the short
        // delays the bound is below zero, so only the arrival is tested.
        QVERIFY(clock.elapsed() >= std::max<qsizetype>(delay, 0) - 5);
    }

    // The announcement belongs to the model: gone with it.
    void noAnnouncementAfterTheModelIsGone()
    {
        auto f = std::make_unique<Fixture>();
        bool announced = false;
        connect(f->model->resetReceiver(), &ResetReceiver::restartStarted, this, [&] { announced = true; });
        emit f->model->resetReceiver()->clearSettings();
        // Destroys the model alone while its announcement is pending; the hub, data and settings
        // stay alive.
        f->model.reset();
        // Runs the event loop well past 95 ms, the earliest time the announcement is expected for
        // this action.
        QTest::qWait(250);
        QVERIFY(!announced);
    }

    void resetSectionRemembersExpanded()
    {
        Fixture f;
        QSignalSpy spy(f.model->resetReceiver(), &ResetReceiver::expandedChanged);
        f.model->resetReceiver()->setExpanded(true);
        // Read from the settings and not from the model, so the setter must have written the value
        // through. One change gives one signal.
        QVERIFY(f.settings.receiver().razero().tools().resetReceiver().expanded().value());
        QCOMPARE(spy.count(), 1);
    }
};

// No GUI application is needed, as only core objects, files and timers are used.
QTEST_GUILESS_MAIN(TestToolsModel)
#include "tst_tools_model.moc"
