/*
 * Tests the download part of the file-list model against a small local web server. Each test
 * starts with a new Fixture and server, joined through the connection settings; a download is
 * started by emitting start() with a local target and a receiver file name, and is followed
 * through its signals, its byte counters and the file on disk. Other tests check how a target path
 * is made from a folder and a name, and that refused targets cause no request at the server. The
 * download folder is shared by all tests of the class.
 */
#include "../../data/ReceiverWire.h"
#include "../../data/files/WebServer.h"
#include "ListFixture.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace test;

// Downloads over HTTP from a web server on 127.0.0.1, the way a network
// connection reaches the receiver.
class TestFilesDownloadModel : public QObject
{
    Q_OBJECT

private slots:
    // The log text checked below has a decimal point in "1.50 MB", which would depend on the
    // machine's locale otherwise.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // QTest calls this before each test function and each data row, so no server path or counter
    // carries over from one to the next.
    void init()
    {
        m_fixture = std::make_unique<Fixture>();
        m_server = std::make_unique<WebServer>();
        QVERIFY(m_server->listening());
        auto& connection = m_fixture->settings.connection();
        // The download needs a network connection as the last source and takes its host from these
        // settings; errorsPassThrough() switches the source to show the other case.
        connection.source().lastConnection().setValue(settings::connection::ISource::Network);
        connection.port().network().lastConnection().tcp().host().setValue(m_server->host());
    }

    void cleanup()
    {
        // The model goes first, so that no transfer is left running against a server that is
        // already gone.
        m_fixture.reset();
        m_server.reset();
    }

    // The local file of a receiver file: the chosen folder and the name as
    // one path segment; names that could reach elsewhere are refused with an
    // error and give no target.
    void targetInTheChosenFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << QStringLiteral("LOG 1#x.txt") << true;
        // The percent sign belongs to the name: "a%2Fb?c.txt" must stay one segment with those
        // very characters, neither decoded to a slash nor cut at the question mark.
        QTest::newRow("percent and query marks") << QStringLiteral("a%2Fb?c.txt") << true;
        QTest::newRow("Latin-1") << QString::fromLatin1("\xE9t\xE9.log") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("slash") << QStringLiteral("sub/x.txt") << false;
        QTest::newRow("backslash") << QStringLiteral("sub\\x.txt") << false;
        QTest::newRow("up") << QStringLiteral("..") << false;
        // Two dots in a row are refused anywhere in the name, also where they are no path step;
        // the single dot of "LOG 1#x.txt" is accepted.
        QTest::newRow("dots inside") << QStringLiteral("a..b") << false;
        QTest::newRow("line feed") << QStringLiteral("a\nb") << false;
        QTest::newRow("escape") << QStringLiteral("a\x1b") << false;
    }

    void targetInTheChosenFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        auto* download = m_fixture->model->download();
        QSignalSpy errors(download, &razero::model::files::list::Download::errorOccured);
        QUrl const folder = QUrl::fromLocalFile(m_dir.path());
        QUrl const target = download->target(folder, name);
        if (valid) {
            // The name has to survive the way into the URL and back out, through toLocalFile() and
            // through fileName().
            QCOMPARE(target.toLocalFile(), m_dir.path() + u'/' + name);
            QCOMPARE(download->fileName(target), name);
            QCOMPARE(errors.count(), 0);
        } else {
            QVERIFY(target.isEmpty());
            QCOMPARE(errors.count(), 1);
            QCOMPARE(errors.first().first().toString(), QStringLiteral("Download: not a valid file name"));
        }
    }

    void targetOutsideALocalFolder()
    {
        auto* download = m_fixture->model->download();
        QSignalSpy errors(download, &razero::model::files::list::Download::errorOccured);
        // The expected message must be announced before the call that logs it, and the test fails
        // if it does not come.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^download: not a local folder"));
        QVERIFY(download->target(QUrl(QStringLiteral("http://127.0.0.1/dir")), QStringLiteral("a.txt")).isEmpty());
        QCOMPARE(errors.count(), 1);
    }

    void finishedDownloadIsLogged()
    {
        // 1572864 bytes are 1.5 x 1024 x 1024, which the log line shows as "1.50 MB".
        QByteArray const body(1572864, 'x');
        m_server->add("\xE9t\xE9.log", { body, WebServer::Way::Whole, {} });
        auto* download = m_fixture->model->download();
        QSignalSpy total(download, &razero::model::files::list::Download::totalBytesChanged);
        QSignalSpy finished(download, &razero::model::files::list::Download::finishOccured);
        // The counters are back at 0 once the download has ended, so the largest total is noted
        // while the signals arrive.
        qulonglong seenTotal = 0;
        connect(download, &razero::model::files::list::Download::totalBytesChanged, this,
                [&] { seenTotal = std::max(seenTotal, download->totalBytes()); });
        QString const target = m_dir.filePath(QStringLiteral("local.log"));

        // The accented letter is written as a code point for the regular expression. The duration
        // is left open, including a form with an exponent such as 5e-05, which a very short
        // transfer may give.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(R"(^Downloaded file: "\x{e9}t\x{e9}\.log" size: "1\.50 MB" )"
                                                R"(duration: \d+(\.\d+)?(e-\d+)?s$)"));
        emit download->start(QUrl::fromLocalFile(target), QString::fromLatin1("\xE9t\xE9.log"));
        QVERIFY(finished.wait(10000));

        QCOMPARE(seenTotal, qulonglong(body.size()));
        QCOMPARE(download->totalBytes(), 0u);
        QCOMPARE(download->receivedBytes(), 0u);
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), body);
        // The name travels as its Latin-1 bytes, %E9 for each accented letter; UTF-8 would have
        // given %C3%A9 and a path the server does not have.
        QCOMPARE(m_server->paths(), QByteArrayList{ "/data/%E9t%E9.log" });
        QVERIFY(download->fileExists(QUrl::fromLocalFile(target)));
    }

    void finishedWithoutStartIsNotLogged()
    {
        auto* download = m_fixture->model->download();
        QSignalSpy finished(download, &razero::model::files::list::Download::finishOccured);
        // Set up before finished() is called, so that a log line written during the call would be
        // seen.
        DebugLines lines;
        // Called directly, with no start() before it: the signal is still emitted, but there is no
        // file to name in the log.
        download->finished();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!lines.contains(QStringLiteral("Downloaded file")));
    }

    void cancelResetsAndLeavesNoFile()
    {
        // The slow way of serving leaves time to cancel while the transfer is under way.
        m_server->add("big", { QByteArray(200'000, 'y'), WebServer::Way::Slow, {} });
        auto* download = m_fixture->model->download();
        QSignalSpy canceled(download, &razero::model::files::list::Download::cancelOccured);
        QString const target = m_dir.filePath(QStringLiteral("big.bin"));
        emit download->start(QUrl::fromLocalFile(target), QStringLiteral("big"));
        // Waits for the first bytes, so that the cancel hits a running transfer and the total of
        // 200000 is already known.
        QVERIFY(QTest::qWaitFor([&] { return download->receivedBytes() > 0; }, 10000));
        QCOMPARE(download->totalBytes(), 200'000u);

        emit download->cancel();
        // Checked without running the event loop in between: the signal, both counters and the
        // missing target file are settled when the emit returns.
        QCOMPARE(canceled.count(), 1);
        QCOMPARE(download->totalBytes(), 0u);
        QCOMPARE(download->receivedBytes(), 0u);
        QVERIFY(!QFile::exists(target));
    }

    // A receiver name reaches the disk only as a plain file name inside a
    // local folder; nothing is fetched otherwise.
    void refusedTargets_data()
    {
        QTest::addColumn<QUrl>("dst");
        QTest::addColumn<QString>("src");
        QTest::newRow("parent folder") << QUrl::fromLocalFile(QStringLiteral("/tmp/x/..")) << "A";
        // Decoded, the last segment would read "a/../b" and lead out of the folder, so the encoded
        // slashes must be noticed too.
        QTest::newRow("encoded slash") << QUrl(QStringLiteral("file:///tmp/a%2F..%2Fb")) << "A";
        // The path ends with a slash, so there is a folder but no file name to write to.
        QTest::newRow("folder only") << QUrl(QStringLiteral("file:///tmp/")) << "A";
        QTest::newRow("not local") << QUrl(QStringLiteral("http://127.0.0.1/A")) << "A";
        QTest::newRow("empty") << QUrl() << "A";
        QTest::newRow("control character") << QUrl::fromLocalFile(QStringLiteral("/tmp/a\tb")) << "A";
        // Here the target is fine and the receiver name is not; both arguments of start() are
        // checked.
        QTest::newRow("source with a path") << QUrl::fromLocalFile(QStringLiteral("/tmp/A")) << "../A";
    }

    void refusedTargets()
    {
        QFETCH(QUrl, dst);
        QFETCH(QString, src);
        auto* download = m_fixture->model->download();
        QSignalSpy errors(download, &razero::model::files::list::Download::errorOccured);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^download: refused target"));
        emit download->start(dst, src);
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Download: not a valid file name"));
        // Gives the event loop 50 ms, in which a request started in spite of the error would show
        // up in the server's paths.
        QTest::qWait(50);
        QVERIFY(m_server->paths().isEmpty());
    }

    // The data layer's error passes through; nothing is reset.
    void errorsPassThrough()
    {
        // Replaces the network source set in init(), with the rest of the connection left as it
        // was.
        m_fixture->settings.connection().source().lastConnection().setValue(settings::connection::ISource::SerialPort);
        auto* download = m_fixture->model->download();
        QSignalSpy errors(download, &razero::model::files::list::Download::errorOccured);
        QTest::ignoreMessage(QtDebugMsg, "unexpected error: not network connection");
        emit download->start(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("a"))), QStringLiteral("A"));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().toString(), QStringLiteral("Download: not network connection"));
    }

    void helpers()
    {
        auto* download = m_fixture->model->download();
        QCOMPARE(download->fileName(QUrl(QStringLiteral("file:///tmp/some%20file.txt"))), QStringLiteral("some file.txt"));
        QVERIFY(download->appDir().isLocalFile());
        QVERIFY(!download->fileExists(QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("none")))));
    }

private:
    // One folder for the whole class, so the tests use different names in it; "none" must not be
    // created by any of them, as helpers() expects it to be missing.
    QTemporaryDir m_dir;
    std::unique_ptr<WebServer> m_server;
    std::unique_ptr<Fixture> m_fixture;
};

QTEST_GUILESS_MAIN(TestFilesDownloadModel)
#include "tst_files_download_model.moc"
