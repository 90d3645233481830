/*
 * Checks the firmware download against local servers: the address built for an image, the outcome
 * for several HTTP statuses, a cancel half-way and a redirect. Each transfer starts by emitting
 * DownloadFile::start with the target file and ends in one of created(), canceled() or
 * errorOccured(), which signal spies count. FirmwareServer answers a single request and can drip
 * the body slowly enough for a cancel to fall in the middle. The tests then look into the
 * temporary folder, because a transfer that did not succeed must leave nothing there.
 */
#include "razero/data/tools/fw_loader/DownloadFile.h"
#include "razero/data/tools/fw_loader/DstFile.h"
#include "support/ScriptedCaster.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using razero::data::tools::fw_loader::DownloadFile;
using razero::data::tools::fw_loader::DstFile;

namespace {

// A one-request HTTP server on 127.0.0.1: answers with the status and
// headers given, then the body, all at once or a few bytes every 50 ms.
class FirmwareServer : public QObject
{
public:
    FirmwareServer(QByteArray status, QByteArray body, qint64 drip = 0)
        : m_status(std::move(status))
        , m_body(std::move(body))
        , m_drip(drip)
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // The last piece may be shorter: mid() stops at the end of the body, m_sent then
            // reaches or passes its size, and later ticks write nothing. The QPointer turns null
            // if the socket is deleted, which this check also covers.
            if (m_socket && m_sent < m_body.size()) {
                m_socket->write(m_body.mid(m_sent, m_drip));
                m_sent += m_drip;
            }
        });
        // No port is given, so the system picks a free one. Listening starts in the constructor,
        // which makes url() valid right away.
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_socket = m_server.nextPendingConnection();
            connect(m_socket, &QTcpSocket::readyRead, this, &FirmwareServer::readRequest);
        });
    }

    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort())); }
    QByteArray const& requestLine() const { return m_requestLine; }

private:
    void readRequest()
    {
        m_request += m_socket->readAll();
        // A request can arrive in pieces, so it is collected until the blank line that ends its
        // headers. Once the request line is stored, further data is ignored and no second answer
        // is sent.
        if (!m_request.contains("\r\n\r\n") || !m_requestLine.isEmpty())
            return;
        m_requestLine = m_request.left(m_request.indexOf("\r\n"));
        m_socket->write("HTTP/1.1 " + m_status + "\r\nContent-Type: application/octet-stream\r\nContent-Length: "
                        + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n");
        // When dripping, the server does not close the connection; the client knows the end from
        // Content-Length. Otherwise disconnectFromHost() closes it once the written bytes are out.
        if (m_drip > 0) {
            m_timer.start();
            return;
        }
        m_socket->write(m_body);
        m_socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray const m_status;
    QByteArray const m_body;
    qint64 const m_drip;
    qint64 m_sent = 0;
    QTimer m_timer;
    QByteArray m_request;
    QByteArray m_requestLine;
};

QByteArray content(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // i * 13 alone repeats after 256 bytes. Adding i / 509 shifts the pattern, so lost or swapped
    // blocks show: byte 512 is 1, where byte 0 is 0.
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + i / 509) & 0xff);
    return bytes;
}

QStringList entries(QString const& folder)
{
    // Hidden entries are listed too, so a temporary file with a leading dot is noticed. A folder
    // that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TestFwDownload : public QObject
{
    Q_OBJECT

private slots:
    void firmwareAddress();
    void download_data();
    void download();
    void cancelLeavesNoFile();
    void redirectElsewhereIsNotFollowed();
};

// The image's name is one path segment under "/firmware/", whatever it holds.
void TestFwDownload::firmwareAddress()
{
    DownloadFile download;
    QCOMPARE(DownloadFile::defaultServer().scheme(), QStringLiteral("http"));
    QUrl const url = download.url(QStringLiteral("fw 1/../x?.img.gz"));
    QCOMPARE(url.host(), DownloadFile::defaultServer().host());
    // Slashes and the question mark in the name are encoded as %2F and %3F. Left as they are, they
    // would split the path, let ".." climb out of the folder, or start a query.
    QCOMPARE(url.path(QUrl::FullyEncoded), QStringLiteral("/firmware/fw%201%2F..%2Fx%3F.img.gz"));
    QVERIFY(!url.hasQuery());
}

void TestFwDownload::download_data()
{
    QTest::addColumn<QByteArray>("status");
    QTest::addColumn<bool>("created");
    QTest::newRow("status 200") << QByteArray("200 OK") << true;
    QTest::newRow("status 404") << QByteArray("404 Not Found") << false;
    QTest::newRow("status 204") << QByteArray("204 No Content") << false;
}

// Only a complete transfer answered with 200 gives created() and the file;
// any other answer gives the error signal and no file.
void TestFwDownload::download()
{
    QFETCH(QByteArray, status);
    QFETCH(bool, created);
    QByteArray const body = status.startsWith("204") ? QByteArray() : content(1200000);
    FirmwareServer server(status, body);
    QTemporaryDir root;
    // The folder "drive" does not exist yet, so a successful download has to make it.
    DstFile const file(QFileInfo(root.filePath("drive/fw one.img.gz")));
    DownloadFile download(server.url());
    QSignalSpy createdSpy(&download, &DownloadFile::created);
    QSignalSpy errors(&download, &DownloadFile::errorOccured);
    QSignalSpy steps(&download, &DownloadFile::sizeStep);

    emit download.start(&file);
    // Waits for either outcome, so a wrong one fails in the comparisons below instead of using up
    // the ten seconds.
    QVERIFY(QTest::qWaitFor([&] { return createdSpy.size() + errors.size() > 0; }, 10000));
    QCOMPARE(server.requestLine(), QByteArray("GET /firmware/fw%20one.img.gz HTTP/1.1"));
    QCOMPARE(createdSpy.size(), created ? 1 : 0);
    QCOMPARE(errors.size(), created ? 0 : 1);
    if (created) {
        // The last sizeStep has to carry the whole 1200000 bytes, so it is a running total. The
        // copy's sizeStep gives the size of one step instead.
        QCOMPARE(steps.last().first().toLongLong(), qint64(body.size()));
        QFile result(file.path().path());
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(result.readAll(), body);
    } else {
        QVERIFY(!errors.first().first().toString().isEmpty());
        QCOMPARE(entries(root.filePath("drive")), QStringList());
    }
}

// A cancel is seen with the next data: canceled(), no created(), no file.
void TestFwDownload::cancelLeavesNoFile()
{
    QByteArray const body = content(2000000);
    // 2000000 bytes at 20000 every 50 ms are 100 pieces, about five seconds, so the cancel after
    // the first step falls well inside the transfer.
    FirmwareServer server("200 OK", body, 20000);
    QTemporaryDir root;
    DstFile const file(QFileInfo(root.filePath("fw.img.gz")));
    DownloadFile download(server.url());
    QSignalSpy created(&download, &DownloadFile::created);
    QSignalSpy canceled(&download, &DownloadFile::canceled);
    QSignalSpy errors(&download, &DownloadFile::errorOccured);
    QSignalSpy steps(&download, &DownloadFile::sizeStep);

    emit download.start(&file);
    QVERIFY(QTest::qWaitFor([&] { return !steps.isEmpty(); }, 10000));
    emit download.cancel();
    QVERIFY(QTest::qWaitFor([&] { return !canceled.isEmpty(); }, 10000));
    // Leaves time for a late created(), error or second canceled() to show before the signals are
    // counted.
    QTest::qWait(50);
    QCOMPARE(canceled.size(), 1);
    QCOMPARE(created.size(), 0);
    QCOMPARE(errors.size(), 0);
    QCOMPARE(entries(root.path()), QStringList());
}

// A redirect to another server is not followed: the error names where it
// pointed, and no file is left.
void TestFwDownload::redirectElsewhereIsNotFollowed()
{
    support::ScriptedCaster elsewhere;
    support::ScriptedCaster server;
    QString const target = QStringLiteral("http://127.0.0.1:%1/firmware/x").arg(elsewhere.port());
    server.addAnswer("HTTP/1.1 301 Moved Permanently\r\nLocation: " + target.toLatin1()
                         + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
                     true);
    QTemporaryDir root;
    DstFile const file(QFileInfo(root.filePath("fw.img.gz")));
    DownloadFile download(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.port())));
    QSignalSpy created(&download, &DownloadFile::created);
    QSignalSpy errors(&download, &DownloadFile::errorOccured);

    emit download.start(&file);
    QVERIFY(QTest::qWaitFor([&] { return created.size() + errors.size() > 0; }, 5000));
    QTest::qWait(50);
    QCOMPARE(created.size(), 0);
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
             QStringLiteral("The firmware server redirects to %1, which is not followed").arg(target));
    // An error text alone would not prove that the target was left alone; the count shows that no
    // connection was made to it.
    QCOMPARE(elsewhere.connections(), 0);
    QCOMPARE(entries(root.path()), QStringList());
}

QTEST_GUILESS_MAIN(TestFwDownload)
#include "tst_fw_download.moc"
