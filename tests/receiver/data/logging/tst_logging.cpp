/*
 * Records the raw blocks of the device stream to a file and checks what the logging model reports
 * meanwhile. The tests emit the model's own start, stop and cancel signals, as a user interface
 * would, and push blocks through the recording hub. The model's state and the file are checked
 * straight after each signal, so the logger has to do its work before the emit returns. Signal
 * spies count the errors, names and sizes told, and the file is read back once the recording has
 * stopped.
 */
#include "receiver/data/Logging.h"
#include "receiver/model/Logging.h"
#include "support/RecordingHub.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The data logger and its model as the communication model builds them.
struct Recorder
{
    // The model takes ownership of the logger, while the hub is only borrowed and has to outlive
    // the recorder. The tests therefore declare the hub first.
    explicit Recorder(support::RecordingHub& hub)
        : model(std::make_unique<receiver::data::Logging>(hub.hub()))
    {
    }

    // Must stay above the spies: members are built in the order they are declared, and each spy
    // connects to the model as it is built.
    receiver::model::Logging model;
    QSignalSpy errors{ &model, &receiver::model::Logging::errorOccured };
    QSignalSpy names{ &model, &receiver::model::Logging::fileNameChanged };
    QSignalSpy sizes{ &model, &receiver::model::Logging::fileSizeChanged };
};

// A file that cannot be opened gives an empty array, the same as an empty file. Callers therefore
// compare with content that is not empty, so that a missing file fails the test.
QByteArray readAll(QString const& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The size texts are compared with a decimal point, as in "1.50 KB", so the result must
        // not depend on the locale of the machine.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QVERIFY(m_dir.isValid());
    }

    void recordsEveryBlockUnchanged()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QString const path = m_dir.filePath("stream.log");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Starting on an existing file has to replace it: if these bytes were kept, the size and
        // content compared at the end would differ.
        old.write("left from an earlier recording");
        old.close();

        emit rec.model.start(QUrl::fromLocalFile(path));
        QVERIFY(rec.model.active());
        QCOMPARE(rec.model.fileName(), QStringLiteral("stream.log"));
        QCOMPARE(rec.names.count(), 1);

        // The seed is printed so that a failing run can be repeated with the same data and the
        // same block sizes.
        quint32 const seed = QRandomGenerator::global()->generate();
        qInfo() << "seed" << seed;
        QRandomGenerator random(seed);
        // The buffer starts uninitialised and is filled as 32-bit words. Its 10485760 bytes divide
        // evenly by 4, so no byte is left unset.
        QByteArray stream(10 * 1024 * 1024, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(stream.data()), stream.size() / 4);
        for (qsizetype at = 0; at < stream.size();) {
            // The upper bound is exclusive, so blocks are 1 to 69999 bytes long, and the last one
            // is cut to what remains.
            qsizetype const n = qMin<qsizetype>(random.bounded(1, 70000), stream.size() - at);
            hub.respondRaw(stream.mid(at, n));
            at += n;
        }
        emit rec.model.stop();

        QVERIFY(!rec.model.active());
        QCOMPARE(rec.errors.count(), 0);
        QCOMPARE(rec.model.fileSize(), QStringLiteral("10.00 MB"));
        QByteArray const written = readAll(path);
        QCOMPARE(written.size(), stream.size());
        QVERIFY(written == stream);
    }

    void skipsBlocksWhileDownloadingAndGoesOnAcrossReconnections()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QString const path = m_dir.filePath("mode.log");
        emit rec.model.start(QUrl::fromLocalFile(path));

        hub.respondRaw("A");
        emit hub.hub().downloadMode(true);
        hub.respondRaw("B");
        // Only "A" has been written so far. "B" came in download mode and is dropped, with no
        // change of size told.
        QCOMPARE(rec.sizes.count(), 1);
        emit hub.hub().downloadMode(false);
        // Losing the device does not end the recording: "C", which arrives while disconnected,
        // goes into the same file as "D".
        hub.disconnectDevice();
        hub.respondRaw("C");
        hub.connectDevice();
        hub.respondRaw("D");
        emit rec.model.stop();

        QCOMPARE(readAll(path), QByteArray("ACD"));
        QCOMPARE(rec.sizes.count(), 3);
    }

    void sizeText_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("one and a half KB") << 1536 << "1.50 KB";
        QTest::newRow("one and a half MB") << 1536 * 1024 << "1.50 MB";
    }

    void sizeText()
    {
        QFETCH(int, bytes);
        QFETCH(QString, text);
        support::RecordingHub hub;
        Recorder rec(hub);
        emit rec.model.start(QUrl::fromLocalFile(m_dir.filePath("size.log")));
        // The bytes come in two halves, so the size has to be a running total: 768 and 768 bytes
        // make 1536, shown as "1.50 KB".
        hub.respondRaw(QByteArray(bytes / 2, 'x'));
        hub.respondRaw(QByteArray(bytes - bytes / 2, 'y'));
        QCOMPARE(rec.model.fileSize(), text);
        emit rec.model.stop();
    }

    void secondStartIsRefusedAndRecordingGoesOn()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QString const first = m_dir.filePath("first.log");
        QString const second = m_dir.filePath("second.log");
        emit rec.model.start(QUrl::fromLocalFile(first));
        hub.respondRaw("1");

        emit rec.model.start(QUrl::fromLocalFile(second));
        QCOMPARE(rec.errors.count(), 1);
        QCOMPARE(rec.errors.at(0).at(0).toString(), QStringLiteral("Stop logging before starting a new one!"));
        QCOMPARE(rec.model.fileName(), QStringLiteral("first.log"));
        QCOMPARE(rec.names.count(), 1);
        QVERIFY(rec.model.active());
        // The refusal has to come before the second file is opened, or an empty file would be left
        // behind.
        QVERIFY(!QFile::exists(second));

        hub.respondRaw("2");
        emit rec.model.stop();
        QCOMPARE(readAll(first), QByteArray("12"));
    }

    void failedOpenLeavesTheModelUnchanged()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        emit rec.model.start(QUrl::fromLocalFile(m_dir.filePath("kept.log")));
        emit rec.model.stop();
        QCOMPARE(rec.names.count(), 1);

        // The folder does not exist and is not created by the logger, which makes the open fail.
        // The name of the last good recording must survive that.
        QString const missing = m_dir.filePath("no such folder/new.log");
        emit rec.model.start(QUrl::fromLocalFile(missing));
        QCOMPARE(rec.errors.count(), 1);
        QCOMPARE(rec.errors.at(0).at(0).toString(), QStringLiteral("Cannot create the file %1").arg(missing));
        QCOMPARE(rec.model.fileName(), QStringLiteral("kept.log"));
        QCOMPARE(rec.names.count(), 1);
        QVERIFY(!rec.model.active());

        // The logger stays idle: nothing is recorded anywhere.
        hub.respondRaw("lost");
        QCOMPARE(rec.sizes.count(), 0);
    }

    void cancelRemovesTheFile()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QSignalSpy active(&rec.model, &receiver::model::Logging::activeChanged);
        QString const path = m_dir.filePath("cancel.log");
        emit rec.model.start(QUrl::fromLocalFile(path));
        hub.respondRaw("data");
        QVERIFY(QFile::exists(path));

        emit rec.model.cancel();
        QVERIFY(!QFile::exists(path));
        QVERIFY(!rec.model.active());
        // One change for the start and one for the cancel.
        QCOMPARE(active.count(), 2);

        hub.respondRaw("after");
        QCOMPARE(rec.sizes.count(), 1);
    }

    // Opening /dev/full works but writing to it fails for lack of space, so the failure comes only
    // after the recording has begun. It must be noticed on the first small block, which rules out
    // leaving the bytes in a write buffer until the file is closed.
    void writeFailureStopsTheRecording()
    {
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full to fail writes on");
        support::RecordingHub hub;
        Recorder rec(hub);
        emit rec.model.start(QUrl::fromLocalFile(QStringLiteral("/dev/full")));
        QVERIFY(rec.model.active());

        hub.respondRaw("block");
        QVERIFY(!rec.model.active());
        QCOMPARE(rec.errors.count(), 1);
        QVERIFY(!rec.errors.at(0).at(0).toString().isEmpty());
        // The block never reached the file, so no new size may be told.
        QCOMPARE(rec.sizes.count(), 0);

        // Stopped: a new recording may start.
        QString const path = m_dir.filePath("after-failure.log");
        emit rec.model.start(QUrl::fromLocalFile(path));
        QVERIFY(rec.model.active());
        emit rec.model.stop();
    }

    void urlThatIsNotALocalFileUsesItsDecodedPath()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QString const path = m_dir.filePath("with space %.log");
        QUrl url;
        url.setScheme(QStringLiteral("content"));
        // setPath() takes the path as decoded by default, so the "%" is a plain character. The
        // logger must use the decoded path too, or the space and the "%" would end up in the file
        // name as escapes.
        url.setPath(path);
        QVERIFY(!url.isLocalFile());

        emit rec.model.start(url);
        hub.respondRaw("x");
        emit rec.model.stop();
        QCOMPARE(readAll(path), QByteArray("x"));
        QCOMPARE(rec.model.fileName(), QStringLiteral("with space %.log"));
    }

    void writingActiveOnlyChangesTheFlag()
    {
        support::RecordingHub hub;
        Recorder rec(hub);
        QSignalSpy active(&rec.model, &receiver::model::Logging::activeChanged);
        // Sets the flag without a start, so no file is open and the block below has nowhere to go.
        // The second call sets the same value and must not signal again.
        rec.model.setActive(true);
        rec.model.setActive(true);
        QCOMPARE(active.count(), 1);
        hub.respondRaw("nothing is recorded");
        QCOMPARE(rec.sizes.count(), 0);
    }

private:
    // Shared by the tests of this class and deleted with it, so files left by one test are still
    // there when the next one runs.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
