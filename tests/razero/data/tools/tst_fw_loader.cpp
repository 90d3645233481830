/*
 * Checks how a firmware image is chosen and copied to a drive, both through FwLoader and on the
 * CopyFile worker it relies on. Fixture joins a loader, a recording hub, a temporary folder and an
 * Observer that writes each report into one ordered list. A test chooses an image, starts an
 * upload, runs the event loop until the copy has ended, then compares the reports and the folder's
 * content. CopyFile used directly works inside the emit, so those tests need no waiting.
 * FileSizeLimit makes writes fail in the middle of a copy as on a full drive.
 */
#include "razero/data/tools/FwLoader.h"
#include "razero/data/tools/IFwLoaderObserver.h"
#include "razero/data/tools/fw_loader/CopyFile.h"
#include "razero/data/tools/fw_loader/CopyFileThread.h"
#include "razero/data/tools/fw_loader/DstFile.h"
#include "support/RecordingHub.h"
#include "utils/Format.h"

#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <memory>
#include <numeric>

#include <sys/resource.h>
#include <unistd.h>

using razero::data::tools::FwLoader;
using razero::data::tools::fw_loader::CopyFile;
using razero::data::tools::fw_loader::CopyFileThread;
using razero::data::tools::fw_loader::DstFile;

namespace {

QString const sameFolderText = QStringLiteral("The file cannot be copied to the same directory");
QString const imageName = QStringLiteral("fw.img.gz");

// Every report of the loader, in order.
class Observer : public razero::data::tools::IFwLoaderObserver
{
public:
    void progressSize(qint64 size) override { calls.append(QStringLiteral("size %1").arg(size)); }
    void progressStep(qint64 step) override
    {
        steps.append(step);
        calls.append(QStringLiteral("step %1").arg(step));
        // The callback is taken out before it runs, so it is called for the first step only and a
        // step reported while it runs cannot call it again.
        if (onStep)
            std::exchange(onStep, nullptr)();
    }
    void fileNameUpdated(QString const& name) override { calls.append(QStringLiteral("name ") + name); }
    void created() override { calls.append(QStringLiteral("created")); }
    void canceled() override { calls.append(QStringLiteral("canceled")); }
    void errorOccured(QString const& text) override
    {
        errors.append(text);
        calls.append(QStringLiteral("error"));
    }

    int count(QString const& call) const { return int(calls.count(call)); }
    // Waits until n copies ended, failures with their error text.
    bool waitEnded(int n = 1)
    {
        // A failure reports canceled() first and its text after, so counting ends alone would
        // return too early. Example: one failure with cancels at 0 needs one error; one wanted
        // cancel with cancels at 1 needs none.
        return QTest::qWaitFor(
            [&] { return count("created") + count("canceled") >= n && errors.size() >= count("canceled") - cancels; },
            30000);
    }

    QStringList calls;
    QList<qint64> steps;
    QStringList errors;
    // canceled() reports expected without an error text.
    int cancels = 0;
    std::function<void()> onStep;
};

QByteArray content(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 7 alone repeats after 256 bytes, and 512000 is a multiple of 256, so a step written
    // twice would go unnoticed. With i / 251 added, byte 512000 is 247 where byte 0 is 0.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xff);
    return bytes;
}

bool write(QString const& path, QByteArray const& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray read(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList entries(QString const& folder)
{
    // Hidden and system entries are listed as well, so temporary files and dangling links left
    // behind by a copy are noticed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A loader with its observer and a scratch folder.
struct Fixture
{
    support::RecordingHub hub;
    QTemporaryDir root;
    Observer observer;
    // Declared last so that it is destroyed first: its destructor waits for the worker, which may
    // still be writing into root while reports are meant for the observer. The pointer lets a test
    // destroy the loader early.
    std::unique_ptr<FwLoader> loader = std::make_unique<FwLoader>(hub);

    Fixture() { loader->attachObserver(&observer); }

    QString folder(QString const& name) const
    {
        QDir(root.path()).mkpath(name);
        return root.filePath(name);
    }
    // An image of the given bytes in the folder "image", chosen.
    QString choose(QByteArray const& bytes)
    {
        QString const path = QDir(folder("image")).filePath(imageName);
        if (!write(path, bytes))
            return {};
        // copyFile() only chooses the image; uploadFile() does the copying. Choosing reports a
        // name and created(), so the calls are cleared to leave just what the test itself causes.
        loader->copyFile(QUrl::fromLocalFile(path));
        observer.calls.clear();
        return path;
    }
    // A large image whose bytes cost nothing to make.
    QString chooseSparse(qint64 size)
    {
        QString const path = QDir(folder("image")).filePath(imageName);
        QFile file(path);
        // resize() sets the length without writing. The file reads as zeros, and where the file
        // system supports holes it takes up hardly any space.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size))
            return {};
        file.close();
        loader->copyFile(QUrl::fromLocalFile(path));
        observer.calls.clear();
        return path;
    }
};

// The soft limit of the size of a file this process may write; a write past
// it fails as on a full drive.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard limit stays, because without privileges a
        // process cannot raise it again and the destructor could not restore the old state.
        limit.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // The limit holds for the whole process, the worker thread and the test's own files included,
    // so it must not outlive the test that needs it.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    // A copy would restore the saved limit a second time, possibly while another object still
    // relies on its own.
    FileSizeLimit(FileSizeLimit const&) = delete;
    FileSizeLimit& operator=(FileSizeLimit const&) = delete;

    bool set() const { return m_set; }

private:
    rlimit m_saved{};
    bool m_set = false;
};

} // namespace

class TestFwLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void choosingAnImage_data();
    void choosingAnImage();
    void checkFileTellsWhetherAnImageIsChosen();
    void copyInSteps_data();
    void copyInSteps();
    void sameFolderIsRefused_data();
    void sameFolderIsRefused();
    void failuresAreReportedAndLeaveNoFile_data();
    void failuresAreReportedAndLeaveNoFile();
    void cancelLeavesNoTarget();
    void cancelStopsAtTheNextStep();
    void cancelWithoutUploadDoesNothing();
    void uploadsRunOneAfterTheOther();
    void uploadWithoutImageStartsNoCopy();
    void destroyingTheLoaderWaitsForTheCopy();
    void downloadDoesNothing();
    void copyIntoFolderOfAFile_data();
    void copyIntoFolderOfAFile();
    void copyIntoFolderOfAFileOnTheWorkerThread();
    void resetLine();
};

void TestFwLoader::initTestCase()
{
    // A write past the file size limit fails instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestFwLoader::choosingAnImage_data()
{
    QTest::addColumn<bool>("exists");
    QTest::addColumn<bool>("fileUrl");
    QTest::addColumn<QString>("name");
    QTest::newRow("existing file") << true << true << imageName;
    QTest::newRow("no file there") << false << true << imageName;
    // The space in the name makes the encoding visible: the address carries "%20", and the loader
    // must report the name with the space.
    QTest::newRow("plain path, encoded") << true << false << QStringLiteral("my fw.img.gz");
}

// Choosing reads nothing: the name and created() come whether or not a file
// is there; the size is that of the file, or 0 and no text.
void TestFwLoader::choosingAnImage()
{
    QFETCH(bool, exists);
    QFETCH(bool, fileUrl);
    QFETCH(QString, name);
    Fixture f;
    QString const path = QDir(f.folder("image")).filePath(name);
    QByteArray const bytes = content(1536);
    if (exists)
        QVERIFY(write(path, bytes));
    QUrl url = QUrl::fromLocalFile(path);
    // An address without a scheme, so isLocalFile() is false. Slashes are left out of the encoding
    // to keep it a path.
    if (!fileUrl)
        url = QUrl(QString::fromLatin1(QUrl::toPercentEncoding(path, "/")));
    QVERIFY(url.isLocalFile() == fileUrl);

    f.loader->copyFile(url);
    QCOMPARE(f.observer.calls, (QStringList{"name " + name, "created"}));
    QCOMPARE(f.loader->fileName(), name);
    auto const size = f.loader->fileSize();
    QCOMPARE(size.first, exists ? qint64(bytes.size()) : 0);
    QCOMPARE(size.second, exists ? utils::Format::fileSize(bytes.size()) : QString());
    // Guards the comparison above, which would also pass if the formatter gave no text for an
    // existing file.
    QVERIFY(!size.second.isEmpty() || !exists);
    QCOMPARE(read(path), exists ? bytes : QByteArray());
}

void TestFwLoader::checkFileTellsWhetherAnImageIsChosen()
{
    Fixture f;
    f.loader->checkFile();
    // checkFile() answers through the copy's own signals: canceled() when no image is chosen,
    // created() when one is.
    QCOMPARE(f.observer.calls, QStringList{"canceled"});
    QCOMPARE(f.loader->fileName(), QString());
    QCOMPARE(f.loader->fileSize(), (std::pair<qint64, QString>{0, QString()}));

    f.choose(content(10));
    f.loader->checkFile();
    QCOMPARE(f.observer.calls, QStringList{"created"});

    // A later choice replaces the image.
    f.loader->copyFile(QUrl::fromLocalFile(f.root.filePath("other.img.gz")));
    // The newly chosen file does not exist, yet its name is taken over, as a choice does not
    // depend on the file being there.
    QCOMPARE(f.loader->fileName(), QStringLiteral("other.img.gz"));

    // Without an observer nothing is reported, and nothing breaks.
    f.loader->attachObserver(nullptr);
    f.observer.calls.clear();
    f.loader->checkFile();
    f.loader->copyFile(QUrl::fromLocalFile(f.root.filePath("third.img.gz")));
    QVERIFY(f.observer.calls.isEmpty());
}

void TestFwLoader::copyInSteps_data()
{
    QTest::addColumn<qint64>("size");
    QTest::newRow("empty image") << qint64(0);
    QTest::newRow("one byte") << qint64(1);
    QTest::newRow("one full step") << qint64(512000);
    QTest::newRow("a step and a byte") << qint64(512001);
    QTest::newRow("several steps") << qint64(3 * 512000 + 4321);
}

// The copy announces the size, then one step per 512000 bytes (the last one
// shorter), then created(); the target holds the image's bytes and nothing
// else is left in its folder.
void TestFwLoader::copyInSteps()
{
    QFETCH(qint64, size);
    Fixture f;
    QByteArray const bytes = content(size);
    QString const image = f.choose(bytes);
    QVERIFY(!image.isEmpty());
    QString const target = f.folder("drive");

    f.loader->uploadFile(QUrl::fromLocalFile(target));
    QVERIFY(f.observer.waitEnded());

    QStringList expected{QStringLiteral("size %1").arg(size)};
    QList<qint64> steps;
    // Example for 512001: the first round adds 512000 and leaves 1, the second adds 1 and drops
    // below zero. For 0 the loop does not run, so an empty image gives "size 0" and then
    // created().
    for (qint64 left = size; left > 0; left -= CopyFile::stepSize)
        steps.append(std::min(left, CopyFile::stepSize));
    for (qint64 step : steps)
        expected.append(QStringLiteral("step %1").arg(step));
    expected.append(QStringLiteral("created"));
    QCOMPARE(f.observer.calls, expected);
    QCOMPARE(std::accumulate(f.observer.steps.begin(), f.observer.steps.end(), qint64(0)), size);
    // The finished file must be the only entry, so a temporary file that was not renamed or
    // removed fails the test.
    QCOMPARE(entries(target), QStringList{imageName});
    QCOMPARE(read(QDir(target).filePath(imageName)), bytes);
    QCOMPARE(read(image), bytes);
}

void TestFwLoader::sameFolderIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("chosenThroughLink");
    QTest::addColumn<bool>("fileUrl");
    QTest::newRow("the image's folder") << "image" << false << true;
    QTest::newRow("trailing slash") << "image/" << false << true;
    QTest::newRow("dot-dot spelling") << "drive/../image" << false << true;
    QTest::newRow("symlink to the folder") << "link" << false << true;
    QTest::newRow("image chosen through a link") << "image" << true << true;
    QTest::newRow("plain path with trailing slash") << "image/" << false << false;
    QTest::newRow("symlink to the image") << "symlinked" << false << true;
    // The target folder is a different one, but the file in it shares its data with the image.
    // Comparing paths cannot tell, even with links resolved; only the identity of the file can.
    QTest::newRow("hard link to the image") << "hardlinked" << false << true;
}

// Whatever the spelling, a copy that would write over the image itself is
// refused: canceled(), then the text, nothing copied, the image untouched.
void TestFwLoader::sameFolderIsRefused()
{
    QFETCH(QString, target);
    QFETCH(bool, chosenThroughLink);
    QFETCH(bool, fileUrl);
    Fixture f;
    QByteArray const bytes = content(700000);
    QString const image = f.choose(bytes);
    QVERIFY(!image.isEmpty());
    // The folders and links for all rows are made each time. "drive" has to exist for
    // "drive/../image" to resolve.
    f.folder("drive");
    QVERIFY(QFile::link(f.root.filePath("image"), f.root.filePath("link")));
    QVERIFY(QFile::link(image, QDir(f.folder("symlinked")).filePath(imageName)));
    QCOMPARE(::link(QFile::encodeName(image).constData(),
                    QFile::encodeName(QDir(f.folder("hardlinked")).filePath(imageName)).constData()),
             0);
    if (chosenThroughLink) {
        f.loader->copyFile(QUrl::fromLocalFile(QDir(f.root.filePath("link")).filePath(imageName)));
        f.observer.calls.clear();
    }
    QStringList const before = entries(f.root.filePath("image"));

    // Joined by hand so that the trailing slash and the ".." reach the loader as written.
    QString const path = f.root.path() + '/' + target;
    f.loader->uploadFile(fileUrl ? QUrl::fromLocalFile(path) : QUrl(path));
    // Compared without running the event loop: the refusal is complete when uploadFile() returns.
    QCOMPARE(f.observer.calls, (QStringList{"canceled", "error"}));
    QCOMPARE(f.observer.errors, QStringList{sameFolderText});

    // Nothing runs behind the refusal.
    QTest::qWait(50);
    QCOMPARE(f.observer.calls.size(), 2);
    QCOMPARE(read(image), bytes);
    QCOMPARE(entries(f.root.filePath("image")), before);
}

void TestFwLoader::failuresAreReportedAndLeaveNoFile_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("imageThere");
    QTest::addColumn<bool>("folderThere");
    QTest::addColumn<int>("steps");
    QTest::newRow("image gone") << qint64(1000) << qint64(0) << false << true << 0;
    QTest::newRow("target folder missing") << qint64(1000) << qint64(0) << true << false << 0;
    // The first step ends at 512000, below the limit of 700000; the second would end at 1024000
    // and fails. So at most one step is reported.
    QTest::newRow("drive full in a step") << qint64(3 * 512000) << qint64(700000) << true << true << 1;
    // Only the last 100 bytes pass the limit: 512100 against 512050. Two steps are allowed because
    // a buffered write can be accepted first and fail when it is flushed.
    QTest::newRow("drive full in the last bytes") << qint64(512000 + 100) << qint64(512050) << true << true << 2;
    QTest::newRow("drive full at once") << qint64(4096) << qint64(1) << true << true << 1;
}

// An image that cannot be read, a target that cannot be made and a write that
// fails all end the copy with canceled() and a text, never created(); no
// file is left in the target folder.
void TestFwLoader::failuresAreReportedAndLeaveNoFile()
{
    QFETCH(qint64, size);
    QFETCH(qint64, limit);
    QFETCH(bool, imageThere);
    QFETCH(bool, folderThere);
    QFETCH(int, steps);
    Fixture f;
    QString const image = f.choose(content(size));
    QVERIFY(!image.isEmpty());
    if (!imageThere)
        QVERIFY(QFile::remove(image));
    QString const target = folderThere ? f.folder("drive") : f.root.filePath("drive");

    // Set only after the image has been written, as the limit would stop that write too. A limit
    // of 0 in the table means that none is set.
    std::unique_ptr<FileSizeLimit> full;
    if (limit > 0) {
        full = std::make_unique<FileSizeLimit>(rlim_t(limit));
        QVERIFY(full->set());
    }
    f.loader->uploadFile(QUrl::fromLocalFile(target));
    QVERIFY(f.observer.waitEnded());
    // Lifted only after the copy has ended, since the worker writes under the same limit.
    full.reset();

    QCOMPARE(f.observer.count("created"), 0);
    QCOMPARE(f.observer.count("canceled"), 1);
    QCOMPARE(f.observer.calls.last(), QStringLiteral("error"));
    QCOMPARE(f.observer.errors.size(), 1);
    QVERIFY(!f.observer.errors.first().isEmpty());
    // An upper bound, not an exact number: whether the failing step is still reported depends on
    // when the failure is noticed.
    QVERIFY(f.observer.steps.size() <= steps);
    // The size is announced only when both the image and the target could be opened, so the first
    // two rows must not show it.
    QCOMPARE(f.observer.count(QStringLiteral("size %1").arg(size)), imageThere && folderThere ? 1 : 0);
    if (folderThere)
        QCOMPARE(entries(target), QStringList());
    else
        QVERIFY(!QFileInfo::exists(target));
}

// A cancel during the copy ends it with canceled() alone and leaves no
// target, neither under its name nor as a temporary file.
void TestFwLoader::cancelLeavesNoTarget()
{
    Fixture f;
    // 256 MiB make 525 steps. The worker goes on while the report of the first step is on its way
    // to the observer, so the image must be large enough for the cancel to arrive before the end.
    qint64 const size = qint64(256) * 1024 * 1024;
    QString const image = f.chooseSparse(size);
    QVERIFY(!image.isEmpty());
    QString const target = f.folder("drive");
    // Tells waitEnded() that this canceled() comes without an error text; otherwise it would wait
    // the full 30 seconds for one.
    f.observer.cancels = 1;
    f.observer.onStep = [&] { f.loader->copyCancel(); };

    f.loader->uploadFile(QUrl::fromLocalFile(target));
    QVERIFY(f.observer.waitEnded());

    QCOMPARE(f.observer.count("created"), 0);
    QCOMPARE(f.observer.count("canceled"), 1);
    QVERIFY(f.observer.errors.isEmpty());
    QCOMPARE(f.observer.calls.last(), QStringLiteral("canceled"));
    // The sum of the steps stays below the size, so the copy really stopped early and was not just
    // removed after completing.
    QVERIFY(std::accumulate(f.observer.steps.begin(), f.observer.steps.end(), qint64(0)) < size);
    QCOMPARE(entries(target), QStringList());
    QCOMPARE(QFileInfo(image).size(), size);
}

// The worker sees the flag between two steps: the step after the cancel is
// not made.
void TestFwLoader::cancelStopsAtTheNextStep()
{
    QTemporaryDir root;
    QString const image = root.filePath(imageName);
    QVERIFY(write(image, content(4 * 512000)));
    QString const target = root.filePath("copy.img.gz");

    CopyFile worker;
    QSignalSpy steps(&worker, &CopyFile::sizeStep);
    QSignalSpy canceled(&worker, &CopyFile::canceled);
    QSignalSpy created(&worker, &CopyFile::created);
    QSignalSpy errors(&worker, &CopyFile::errorOccured);
    // The worker lives in the test's thread, so the cancel is raised inside the report of the
    // first step, before the second begins. That makes the count below exact.
    connect(&worker, &CopyFile::sizeStep, &worker, [&] { emit worker.cancel(); });

    // The emit returns only when the copy has ended, so the spies can be read at once.
    emit worker.upload(image, target);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(created.size(), 0);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(entries(root.path()), QStringList{imageName});

    // The next copy clears the flag: it runs to its end.
    disconnect(&worker, &CopyFile::sizeStep, &worker, nullptr);
    emit worker.upload(image, target);
    QCOMPARE(created.size(), 1);
    QCOMPARE(read(target), read(image));
}

void TestFwLoader::cancelWithoutUploadDoesNothing()
{
    Fixture f;
    f.choose(content(10));
    // There is nothing to cancel, so neither call may report canceled() or send a command to the
    // receiver.
    f.loader->copyCancel();
    f.loader->uploadCancel();
    QTest::qWait(20);
    QVERIFY(f.observer.calls.isEmpty());
    QVERIFY(f.hub.sent().isEmpty());
}

// Two uploads issued back to back are served by the one worker, the second
// after the first has ended.
void TestFwLoader::uploadsRunOneAfterTheOther()
{
    Fixture f;
    QByteArray const bytes = content(2 * 512000 + 10);
    f.choose(bytes);
    QString const first = f.folder("first");
    QString const second = f.folder("second");

    f.loader->uploadFile(QUrl::fromLocalFile(first));
    f.loader->uploadFile(QUrl::fromLocalFile(second));
    QVERIFY(f.observer.waitEnded(2));

    // 1024010 bytes make two full steps and one of 10. Comparing with this list twice in a row
    // also rules out reports of the two copies being mixed.
    QStringList const one{QStringLiteral("size %1").arg(bytes.size()), "step 512000", "step 512000", "step 10",
                          "created"};
    QCOMPARE(f.observer.calls, one + one);
    QCOMPARE(read(QDir(first).filePath(imageName)), bytes);
    QCOMPARE(read(QDir(second).filePath(imageName)), bytes);
}

void TestFwLoader::uploadWithoutImageStartsNoCopy()
{
    Fixture f;
    QString const target = f.folder("drive");
    f.loader->uploadFile(QUrl::fromLocalFile(target));
    QTest::qWait(20);
    // Without an image the upload ends in canceled() alone: unlike a refusal or a failure it gives
    // no error text.
    QCOMPARE(f.observer.calls, QStringList{"canceled"});
    QCOMPARE(entries(target), QStringList());
}

// Destroying the loader joins its worker thread: afterwards the target is
// either complete or absent, no temporary file is left and nothing more is
// reported.
void TestFwLoader::destroyingTheLoaderWaitsForTheCopy()
{
    Fixture f;
    // 64 MiB make 132 steps, so after the first report there is normally plenty left to copy when
    // the loader is destroyed.
    qint64 const size = qint64(64) * 1024 * 1024;
    QVERIFY(!f.chooseSparse(size).isEmpty());
    QString const target = f.folder("drive");
    bool stepSeen = false;
    f.observer.onStep = [&] { stepSeen = true; };

    f.loader->uploadFile(QUrl::fromLocalFile(target));
    QVERIFY(QTest::qWaitFor([&] { return stepSeen; }, 10000));
    // Returns only after the worker has finished. The observer and the folder belong to the
    // fixture and are still there.
    f.loader.reset();

    QStringList const calls = f.observer.calls;
    QTest::qWait(20);
    QCOMPARE(f.observer.calls, calls);
    // The copy under way is expected to be completed, not broken off: the file has its final name
    // and all 67108864 bytes.
    QCOMPARE(entries(target), QStringList{imageName});
    QCOMPARE(QFileInfo(QDir(target).filePath(imageName)).size(), size);
}

void TestFwLoader::downloadDoesNothing()
{
    Fixture f;
    f.choose(content(10));
    f.loader->downloadFile();
    f.loader->downloadCancel();
    QTest::qWait(20);
    QVERIFY(f.observer.calls.isEmpty());
    QVERIFY(f.hub.sent().isEmpty());
    // The folder of the chosen image is the only entry, so the calls created no file either.
    QCOMPARE(entries(f.root.path()), QStringList{"image"});
}

void TestFwLoader::resetLine()
{
    Fixture f;
    f.loader->resetReceiver();
    f.loader->resetReceiver();
    // Each call sends its own line at once: a repeat is not dropped, and the second does not wait
    // for an answer to the first.
    QCOMPARE(f.hub.sent(), (QByteArrayList{"$RESET$RESET,RAZERO\r\n", "$RESET$RESET,RAZERO\r\n"}));
    QVERIFY(f.observer.calls.isEmpty());
}

void TestFwLoader::copyIntoFolderOfAFile_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("debugLine");
    QTest::newRow("folder made") << "image/fw.img.gz" << "new/fw.img.gz" << true << QString();
    QTest::newRow("older file replaced") << "image/fw.img.gz" << "old/fw.img.gz" << true << QString();
    // The source and the target must have the same file name. The log shows the source's path,
    // which begins with a temporary folder, so the expected line is a pattern.
    QTest::newRow("another name") << "image/fw.img.gz" << "old/other.img.gz" << false
                                  << R"(^\[ERROR\] CopyFile::sameName: incorrect file name => ".*/image/fw.img.gz"$)";
    QTest::newRow("no slash") << "fw.img.gz" << "new/fw.img.gz" << false
                              << R"(^\[ERROR\] CopyFile::sameName: no slash => "fw.img.gz"$)";
    QTest::newRow("the source itself") << "image/fw.img.gz" << "image/fw.img.gz" << false << QString();
    QTest::newRow("no target") << "image/fw.img.gz" << QString() << false << "^nullptr$";
}

// The copy into the folder of a file: the folder is made when missing, an
// older file of that name goes first; a source of another name, one without
// a folder, or the target itself is not copied.
void TestFwLoader::copyIntoFolderOfAFile()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, copied);
    QFETCH(QString, debugLine);
    QTemporaryDir root;
    QDir(root.path()).mkpath("image");
    QDir(root.path()).mkpath("old");
    QByteArray const bytes = content(600000);
    QVERIFY(write(root.filePath("image/fw.img.gz"), bytes));
    QVERIFY(write(root.filePath("old/fw.img.gz"), "older"));
    QVERIFY(write(root.filePath("old/other.img.gz"), "other"));
    // An empty target column means that the worker is given a null pointer, which it has to report
    // in the log and not follow.
    std::unique_ptr<DstFile> const file =
        target.isEmpty() ? nullptr : std::make_unique<DstFile>(QFileInfo(root.filePath(target)));
    // A source without a slash is passed on as it is. Joined to the root it would gain a folder,
    // and the case would be lost.
    QString const sourcePath = source.contains('/') ? root.filePath(source) : source;

    CopyFile worker;
    QSignalSpy created(&worker, &CopyFile::created);
    QSignalSpy canceled(&worker, &CopyFile::canceled);
    QSignalSpy steps(&worker, &CopyFile::sizeStep);
    if (!debugLine.isEmpty())
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(debugLine));
    emit worker.copy(sourcePath, file.get());

    QCOMPARE(created.size(), copied ? 1 : 0);
    // The refusals in this table give no signal at all, not even canceled(). A caller waiting for
    // one would not learn of them.
    QCOMPARE(canceled.size(), 0);
    // 600000 bytes are one step of 512000 and one of 88000.
    QCOMPARE(steps.size(), copied ? 2 : 0);
    if (copied)
        QCOMPARE(read(root.filePath(target)), bytes);
    QCOMPARE(read(root.filePath("image/fw.img.gz")), bytes);
    QCOMPARE(read(root.filePath("old/other.img.gz")), QByteArray("other"));
    // A refusal must come before the older file is removed, so that a copy which does not take
    // place costs nothing.
    if (!copied && target.startsWith("old"))
        QCOMPARE(read(root.filePath("old/fw.img.gz")), QByteArray("older"));
}

// Handed to the worker thread, the file reference arrives intact and the
// reports come back on the GUI thread.
void TestFwLoader::copyIntoFolderOfAFileOnTheWorkerThread()
{
    QTemporaryDir root;
    QByteArray const bytes = content(700000);
    QVERIFY(write(root.filePath("fw.img.gz"), bytes));
    // Only a pointer to it is handed to the other thread, so it must live until the copy has
    // ended. Declared before the thread, it is also destroyed after it.
    DstFile const file(QFileInfo(root.filePath("drive/fw.img.gz")));
    CopyFileThread thread;
    QSignalSpy created(&thread, &CopyFileThread::created);
    QList<qlonglong> steps;
    connect(&thread, &CopyFileThread::sizeStep, this, [&](qlonglong step) {
        // thread.thread() is the thread in which the CopyFileThread object lives, here the test's
        // own, not the one that does the copying.
        QCOMPARE(QThread::currentThread(), thread.thread());
        steps.append(step);
    });

    emit thread.copy(root.filePath("fw.img.gz"), &file);
    // wait() runs the event loop, which is what delivers the reports sent from the worker's
    // thread.
    QVERIFY(created.wait(10000));
    QCOMPARE(steps, (QList<qlonglong>{512000, 700000 - 512000}));
    QCOMPARE(read(root.filePath("drive/fw.img.gz")), bytes);
}

QTEST_GUILESS_MAIN(TestFwLoader)
#include "tst_fw_loader.moc"
