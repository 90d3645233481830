#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

// The receiver's web server as far as downloads go: GET /data/NAME on
// 127.0.0.1 answers with the file registered under NAME (its Latin-1 bytes,
// percent-decoded from the request), in the way registered for it.
class WebServer
{
public:
    enum class Way {
        Whole,      // 200 with a Content-Length
        NoLength,   // 200 without a Content-Length; the end is the closed connection
        Slow,       // 200 announcing the whole length, half the body piece by piece, then silence
        Status,     // only the status line given
    };

    struct Entry
    {
        QByteArray body;
        Way way = Way::Whole;
        QByteArray status; // for Way::Status, e.g. "204 No Content"
    };

    WebServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(&m_server);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }

    bool listening() const { return m_server.isListening(); }
    // The host setting that points at this server.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }

    void add(QByteArray const& name, Entry entry) { m_files.insert(name, std::move(entry)); }
    // Request paths as they came on the wire.
    QByteArrayList const& paths() const { return m_paths; }

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& pending = m_pending[socket];
        pending += socket->readAll();
        qsizetype const end = pending.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        QList<QByteArray> const request = pending.left(pending.indexOf("\r\n")).split(' ');
        pending.clear();
        QByteArray const path = request.value(1);
        m_paths.append(path);
        QByteArray const prefix = "/data/";
        auto const found = path.startsWith(prefix) ? m_files.constFind(QByteArray::fromPercentEncoding(path.mid(prefix.size())))
                                                   : m_files.constEnd();
        if (request.value(0) != "GET" || found == m_files.constEnd()) {
            QByteArray const page = "<html>no such file</html>";
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: "
                          + QByteArray::number(page.size()) + "\r\nConnection: close\r\n\r\n" + page);
            socket->disconnectFromHost();
            return;
        }
        Entry const& entry = *found;
        switch (entry.way) {
        case Way::Whole:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(entry.body.size())
                          + "\r\nConnection: close\r\n\r\n");
            socket->write(entry.body);
            socket->disconnectFromHost();
            break;
        case Way::NoLength:
            socket->write("HTTP/1.0 200 OK\r\nConnection: close\r\n\r\n");
            socket->write(entry.body);
            socket->disconnectFromHost();
            break;
        case Way::Slow:
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(entry.body.size())
                          + "\r\n\r\n");
            trickle(socket, entry.body.left(entry.body.size() / 2));
            break;
        case Way::Status:
            socket->write("HTTP/1.1 " + entry.status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
            break;
        }
    }

    // Sends a piece every few milliseconds, so that the client sees the
    // transfer progress.
    static void trickle(QTcpSocket* socket, QByteArray const& data)
    {
        auto* timer = new QTimer(socket);
        timer->setInterval(20);
        QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, data, at = qsizetype(0)]() mutable {
            if (at >= data.size())
                return timer->stop();
            socket->write(data.mid(at, 4096));
            at += 4096;
        });
        timer->start();
    }

    QTcpServer m_server;
    QHash<QByteArray, Entry> m_files;
    QHash<QTcpSocket*, QByteArray> m_pending;
    QByteArrayList m_paths;
};
