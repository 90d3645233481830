#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace support {

// An NTRIP caster (or any HTTP server) on 127.0.0.1 that plays a script: it
// keeps every request header it gets and answers each with the next scripted
// answer. What the client sends after its request (GGA sentences) is kept
// too. With no answer left it stays silent, and the test writes itself.
class ScriptedCaster : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        QByteArray bytes;
        // Close the connection once the answer is written.
        bool close = false;
    };

    ScriptedCaster();

    quint16 port() const { return m_server.serverPort(); }

    void addAnswer(QByteArray bytes, bool close = false);
    // Request headers in arrival order, each up to and with its empty line.
    QByteArrayList const& requests() const { return m_requests; }
    // Everything the last connection sent after its request header.
    QByteArray const& afterRequest() const { return m_after; }
    int connections() const { return m_connections; }

    // Writes to the last connection.
    void write(QByteArray const& bytes);
    void closeConnection();
    bool connected() const;

    bool waitRequests(int n, int ms = 3000);
    bool waitConnections(int n, int ms = 3000);
    // Until the last connection is closed by either side.
    bool waitClosed(int ms = 3000);

private:
    void accept();
    void read(QTcpSocket* socket);

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray m_buffer;
    QByteArray m_after;
    QByteArrayList m_requests;
    QList<Answer> m_answers;
    int m_connections = 0;
};

} // namespace support
