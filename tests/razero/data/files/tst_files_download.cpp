/*
 * Downloads files from a web server inside the test process and compares the bytes on disk, the
 * reports to the observer and the paths the server saw. Before each test, init() builds new
 * folders, settings that point at the server, the server and the download object with its
 * observer. A test registers what the server should answer, starts the download and runs the event
 * loop until the observer has seen an end. Client and server share that one loop, so nothing moves
 * over the network while a test is not waiting. Failure cases also check that no partial or
 * temporary file stays behind.
 */
#include "WebServer.h"

#include "razero/data/files/list/Download.h"
#include "razero/data/files/list/IDownloadObserver.h"
#include "settings/Collection.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using razero::data::files::list::Download;
using settings::connection::ISource;

namespace {

// Writes down every report; at finished() it looks at the target, which must
// be complete by then.
class Observer : public razero::data::files::list::IDownloadObserver
{
public:
    void finished() override
    {
        // The order of these reports matters to the tests, which compare the whole list, so a
        // second end report or an error before it would fail them.
        calls.append("finished");
        QFile file(target);
        // The marker text keeps a missing target apart from an empty one, which matters for the
        // download of zero bytes.
        atFinish = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    void canceled() override { calls.append("canceled"); }
    void error(QString const& text) override
    {
        calls.append("error");
        errors.append(text);
    }
    // Progress goes to separate fields and not into the list of calls, since the number of
    // progress reports depends on how the data arrives.
    void total(unsigned long bytes) override { lastTotal = bytes; }
    void received(unsigned long bytes) override { lastReceived = bytes; }

    // A cancel does not count as done, so a transfer that wrongly ends as canceled makes the wait
    // run into its time-out.
    bool done() const { return calls.contains("finished") || calls.contains("error"); }

    QString target;
    QStringList calls;
    QStringList errors;
    QByteArray atFinish;
    unsigned long lastTotal = 0;
    unsigned long lastReceived = 0;
};

// The upper bound is exclusive, so every byte value from 0 to 255 can occur, line ends and zero
// bytes among them. A text conversion on the way would change the content.
QByteArray randomBytes(qsizetype n)
{
    QByteArray bytes(n, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Everything in a folder, hidden temporary files included.
QStringList entries(QString const& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A file that can't be opened gives the same empty result as an empty one, so callers that must
// tell them apart also check the folder or what was seen at finished().
QByteArray readAll(QString const& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// init() and cleanup() run around every test function and around every row of its data, so no row
// sees files or requests of the one before.
class TestFilesDownload : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // Kept apart from the download folder, so the settings file doesn't turn up when a test
        // lists what a transfer left behind.
        m_settingsDir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<settings::Collection>(m_settingsDir->filePath("settings.ini"));
        m_server = std::make_unique<WebServer>();
        QVERIFY(m_server->listening());
        // Without this, start() refuses with the error that onlyOverTheNetwork() checks.
        m_settings->connection().source().lastConnection().setValue(ISource::Network);
        // The server takes a free port from the system, so the host has to be read from it after
        // it listens and can't be a constant.
        m_settings->connection().port().network().lastConnection().tcp().host().setValue(m_server->host());
        m_download = std::make_unique<Download>(m_settings->connection());
        m_observer = std::make_unique<Observer>();
        m_download->attachObserver(m_observer.get());
    }

    void cleanup()
    {
        // The download goes first, while the server it may still be talking to and the settings it
        // was built from exist. The observer stays until the next init() replaces it, so it
        // outlives the download that reports to it.
        m_download.reset();
        m_server.reset();
        m_settings.reset();
    }

    void writesIdenticalBytes_data()
    {
        // The name is given in Latin-1 bytes, and the path is what the server must see on the
        // wire.
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("way");
        QTest::addColumn<int>("size");
        QTest::addColumn<QByteArray>("path");
        // Large enough not to arrive in one piece, so joining the pieces is tested as well.
        QTest::newRow("with its length") << QByteArray("A0001.bin") << int(WebServer::Way::Whole) << 3'000'000
                                         << QByteArray("/data/A0001.bin");
        QTest::newRow("length unknown") << QByteArray("B.log") << int(WebServer::Way::NoLength) << 700'000
                                        << QByteArray("/data/B.log");
        // Each accented letter is the single byte E9 and becomes %E9; as UTF-8 it would be %C3%A9,
        // and the server would not find the file.
        QTest::newRow("Latin-1 name") << QByteArray("\xE9t\xE9 1.txt") << int(WebServer::Way::Whole) << 1000
                                      << QByteArray("/data/%E9t%E9%201.txt");
        // Left as they are, # and ? would end the path and the server would be asked for less than
        // the name. The percent sign becomes %25, so %d is not taken for an escape.
        QTest::newRow("characters of a URL") << QByteArray("a#b?c%d.txt") << int(WebServer::Way::Whole) << 10
                                             << QByteArray("/data/a%23b%3Fc%25d.txt");
        QTest::newRow("empty file") << QByteArray("empty") << int(WebServer::Way::Whole) << 0
                                    << QByteArray("/data/empty");
    }

    void writesIdenticalBytes()
    {
        QFETCH(QByteArray, name);
        QFETCH(int, way);
        QFETCH(int, size);
        QFETCH(QByteArray, path);
        QByteArray const body = randomBytes(size);
        m_server->add(name, { body, WebServer::Way(way), {} });
        // Set before the start, because finished() reads this file from within the report.
        m_observer->target = m_dir->filePath("local.bin");

        m_download->start(QUrl::fromLocalFile(m_observer->target), QString::fromLatin1(name));
        QVERIFY(QTest::qWaitFor([&] { return m_observer->done(); }, 10000));

        // The whole list is compared: one finished, with no error or cancel next to it.
        QCOMPARE(m_observer->calls, QStringList{ "finished" });
        QCOMPARE(m_server->paths(), QByteArrayList{ path });
        QVERIFY(m_observer->atFinish == body);
        QVERIFY(readAll(m_observer->target) == body);
        // Holds for the answer without a length too: by the end, the total has to be the 700000
        // bytes that really came.
        QCOMPARE(m_observer->lastTotal, (unsigned long)size);
        QCOMPARE(m_observer->lastReceived, (unsigned long)size);
        // The target is the single entry, so any temporary file used on the way has been renamed
        // or removed.
        QCOMPARE(entries(m_dir->path()), QStringList{ "local.bin" });
    }

    void failedTransferLeavesNoFile_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("existing");
        QTest::newRow("not found") << QByteArray("missing") << false;
        QTest::newRow("not found, earlier file kept") << QByteArray("missing") << true;
        // 204 is a success code in HTTP but brings no file, so it has to end as an error too.
        QTest::newRow("status other than 200") << QByteArray("nothing") << false;
    }

    void failedTransferLeavesNoFile()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, existing);
        m_server->add("nothing", { {}, WebServer::Way::Status, "204 No Content" });
        QString const target = m_dir->filePath("local.bin");
        // The block closes the earlier file before the download starts, so its content is on disk
        // by then.
        if (existing) {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }

        m_download->start(QUrl::fromLocalFile(target), QString::fromLatin1(name));
        QVERIFY(QTest::qWaitFor([&] { return m_observer->done(); }, 10000));

        QCOMPARE(m_observer->calls, QStringList{ "error" });
        QVERIFY(!m_observer->errors.at(0).isEmpty());
        QStringList const left = entries(m_dir->path());
        if (existing) {
            QCOMPARE(left, QStringList{ "local.bin" });
            // The old content survives only if the target is neither emptied nor overwritten
            // before the transfer has succeeded.
            QCOMPARE(readAll(target), QByteArray("earlier"));
        } else {
            QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
        }
    }

    void notFoundSaysSo()
    {
        m_download->start(QUrl::fromLocalFile(m_dir->filePath("x")), QStringLiteral("gone"));
        QVERIFY(QTest::qWaitFor([&] { return m_observer->done(); }, 10000));
        QCOMPARE(m_observer->calls, QStringList{ "error" });
        // The phrase comes from the status line of the server. The rest of the text is left open.
        QVERIFY2(m_observer->errors.at(0).contains("Not Found"), qPrintable(m_observer->errors.at(0)));
    }

    void onlyOverTheNetwork_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("serial port") << int(ISource::SerialPort);
        QTest::newRow("Bluetooth") << int(ISource::Bluetooth);
    }

    void onlyOverTheNetwork()
    {
        QFETCH(int, kind);
        m_settings->connection().source().lastConnection().setValue(ISource::Source(kind));
        // The file does exist on the server, so the kind of connection is the one thing that can
        // stop the download.
        m_server->add("A0001", { "data", WebServer::Way::Whole, {} });

        m_download->start(QUrl::fromLocalFile(m_dir->filePath("local.bin")), QStringLiteral("A0001"));

        // Checked without running the event loop: the refusal is reported before start() returns.
        QCOMPARE(m_observer->calls, QStringList{ "error" });
        QCOMPARE(m_observer->errors, QStringList{ "Download: not network connection" });
        // Gives a request that was sent by mistake the time to reach the server; without the wait
        // the empty list would prove nothing.
        QTest::qWait(50);
        QVERIFY(m_server->paths().isEmpty());
        QVERIFY(entries(m_dir->path()).isEmpty());
    }

    void refusesNamesThatAreNotBaseNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../x";
        QTest::newRow("dots alone") << "..";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("empty") << "";
        QTest::newRow("line feed") << "a\nb";
        // Joined from parts, because in one literal the b after \x01 would be read as a further
        // hex digit.
        QTest::newRow("control character") << QString("a") + QChar(0x01) + "b";
        // 0x85 is a control character above the ASCII range, so a check for values below 0x20
        // would let it through.
        QTest::newRow("C1 control character") << QString("a") + QChar(0x85) + "b";
    }

    void refusesNamesThatAreNotBaseNames()
    {
        QFETCH(QString, name);
        m_download->start(QUrl::fromLocalFile(m_dir->filePath("local.bin")), name);

        // The refusal comes from within start(), before any request and before the local file is
        // created.
        QCOMPARE(m_observer->calls, QStringList{ "error" });
        QCOMPARE(m_observer->errors, QStringList{ "Download: not a valid file name" });
        QTest::qWait(50);
        QVERIFY(m_server->paths().isEmpty());
        QVERIFY(entries(m_dir->path()).isEmpty());
    }

    void localFileThatCannotBeOpened()
    {
        m_server->add("A0001", { "data", WebServer::Way::Whole, {} });
        // The folder is not created, so opening the local file fails. That no request arrives
        // shows that the file is opened before the server is asked.
        m_download->start(QUrl::fromLocalFile(m_dir->filePath("no folder/local.bin")), QStringLiteral("A0001"));

        QCOMPARE(m_observer->calls, QStringList{ "error" });
        QVERIFY(!m_observer->errors.at(0).isEmpty());
        QTest::qWait(50);
        QVERIFY(m_server->paths().isEmpty());
    }

    void cancelLeavesNoFile()
    {
        // Half of the 200000 bytes come in pieces of 4096, one every 20 ms, so about 25 pieces in
        // half a second, and then nothing more. The transfer can't finish by itself.
        m_server->add("big", { randomBytes(200'000), WebServer::Way::Slow, {} });
        QString const target = m_dir->filePath("local.bin");
        m_download->start(QUrl::fromLocalFile(target), QStringLiteral("big"));
        // Waits until data has come in, so the cancel hits a transfer that is under way and has
        // something to clean up.
        QVERIFY(QTest::qWaitFor([&] { return m_observer->lastReceived > 0; }, 10000));

        m_download->cancel();

        // The cancel is reported before cancel() returns, as the event loop has not run in
        // between.
        QCOMPARE(m_observer->calls.last(), QStringLiteral("canceled"));
        QVERIFY(!m_observer->calls.contains("finished"));
        // Lets events that were still queued arrive, so a late one that brought a file back would
        // be seen.
        QTest::qWait(50);
        QVERIFY(!QFile::exists(target));
        QVERIFY(entries(m_dir->path()).isEmpty());
    }

    void newStartDropsTheEarlierTransfer()
    {
        m_server->add("big", { randomBytes(200'000), WebServer::Way::Slow, {} });
        QByteArray const small = randomBytes(5000);
        m_server->add("small", { small, WebServer::Way::Whole, {} });
        QString const first = m_dir->filePath("first.bin");
        // Already the second file, since only the second transfer may reach finished().
        m_observer->target = m_dir->filePath("second.bin");

        m_download->start(QUrl::fromLocalFile(first), QStringLiteral("big"));
        QVERIFY(QTest::qWaitFor([&] { return m_observer->lastReceived > 0; }, 10000));
        m_download->start(QUrl::fromLocalFile(m_observer->target), QStringLiteral("small"));
        QVERIFY(QTest::qWaitFor([&] { return m_observer->done(); }, 10000));

        // The dropped transfer reports neither a cancel nor an error, so the observer hears just
        // the end of the new one.
        QCOMPARE(m_observer->calls, QStringList{ "finished" });
        QVERIFY(readAll(m_observer->target) == small);
        // No first.bin and no temporary file of it: the earlier transfer was cleaned up, not
        // merely ignored.
        QCOMPARE(entries(m_dir->path()), QStringList{ "second.bin" });
    }

    void address_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("name");
        // An empty address means that host or name is refused.
        QTest::addColumn<QString>("url");
        QTest::newRow("plain") << "192.168.1.5" << "A0001" << "http://192.168.1.5/data/A0001";
        QTest::newRow("host with a port") << "10.0.0.2:8080" << "A0001" << "http://10.0.0.2:8080/data/A0001";
        // Characters that could structure a path are escaped too, so the whole name stays one
        // segment after /data/.
        QTest::newRow("one segment") << "h" << "a b;c=d&e" << "http://h/data/a%20b%3Bc%3Dd%26e";
        // The host setting may hold a host and a port. User info or a path in it would change
        // where the request goes, so no address is made from it.
        QTest::newRow("host with user info") << "user:secret@h" << "A0001" << "";
        QTest::newRow("host with a path") << "h/x" << "A0001" << "";
        QTest::newRow("no host") << "" << "A0001" << "";
        QTest::newRow("name with a slash") << "h" << "a/b" << "";
    }

    void address()
    {
        QFETCH(QString, host);
        QFETCH(QString, name);
        QFETCH(QString, url);
        // Compared in encoded form, as it goes on the wire; the display form of a URL could show
        // some escapes as plain characters. An invalid URL encodes to nothing, which matches the
        // empty rows.
        QCOMPARE(QString::fromLatin1(Download::address(host, name).toEncoded()), url);
    }

private:
    // All are pointers so that init() can replace them for each test; the folders and their
    // content are deleted along with the objects.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_settingsDir;
    std::unique_ptr<settings::Collection> m_settings;
    std::unique_ptr<WebServer> m_server;
    std::unique_ptr<Download> m_download;
    std::unique_ptr<Observer> m_observer;
};

// Sockets and timers need the event loop of a core application, but no window system.
QTEST_GUILESS_MAIN(TestFilesDownload)
#include "tst_files_download.moc"
