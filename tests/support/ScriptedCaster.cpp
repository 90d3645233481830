/*
 * Listens on a free loopback port and answers requests from a queue of prepared answers. A new
 * connection becomes the current one and empties the receive buffers, while recorded requests, the
 * connection count and unused answers carry on. The wait methods run the event loop, which lets
 * accept() and read() do their work meanwhile.
 */
#include "support/ScriptedCaster.h"

#include <QTest>

namespace support {

ScriptedCaster::ScriptedCaster()
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedCaster::accept);
    m_server.listen(QHostAddress::LocalHost);
}

void ScriptedCaster::addAnswer(QByteArray bytes, bool close)
{
    m_answers.append({std::move(bytes), close});
}

void ScriptedCaster::write(QByteArray const& bytes)
{
    if (m_socket) {
        m_socket->write(bytes);
        m_socket->flush();
    }
}

void ScriptedCaster::closeConnection()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

bool ScriptedCaster::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ScriptedCaster::waitRequests(int n, int ms)
{
    return QTest::qWaitFor([&] { return m_requests.size() >= n; }, ms);
}

bool ScriptedCaster::waitConnections(int n, int ms)
{
    return QTest::qWaitFor([&] { return m_connections >= n; }, ms);
}

bool ScriptedCaster::waitClosed(int ms)
{
    // True at once if no client has connected yet, so wait for the connection first.
    return QTest::qWaitFor([&] { return !connected(); }, ms);
}

void ScriptedCaster::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_socket = socket;
        m_buffer.clear();
        m_after.clear();
        ++m_connections;
        connect(socket, &QIODevice::readyRead, this, [this, socket] { read(socket); });
        // Deleting the socket sets m_socket to null, hence the null checks before its use.
        connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void ScriptedCaster::read(QTcpSocket* socket)
{
    QByteArray const data = socket->readAll();
    if (socket != m_socket)
        return;
    m_buffer += data;
    // Requests without a body, one after another; what is no request header
    // (it does not start like one) is data after the request.
    for (;;) {
        // The second test holds while the buffer is just a beginning of "GET ", such as "GE" or
        // nothing, so a request split across reads is not taken for later data.
        bool const request = m_buffer.startsWith("GET ") || QByteArrayView("GET ").startsWith(m_buffer);
        if (!m_requests.isEmpty() && !request) {
            m_after += m_buffer;
            m_buffer.clear();
            return;
        }
        qsizetype const end = m_buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        m_requests.append(m_buffer.left(end + 4));
        m_buffer.remove(0, end + 4);
        if (m_answers.isEmpty())
            continue;
        Answer const answer = m_answers.takeFirst();
        socket->write(answer.bytes);
        socket->flush();
        if (answer.close)
            socket->disconnectFromHost();
    }
}

} // namespace support
