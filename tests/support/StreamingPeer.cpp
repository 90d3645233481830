/*
 * Floods one loopback connection at a time with a repeated body. accept() replaces an earlier
 * connection, read() collects input until the trigger shows up and starts the stream, and fill()
 * tops up the socket, called again on bytesWritten. m_streamed runs on across connections, so the
 * limit covers the peer's whole life.
 */
#include "support/StreamingPeer.h"

#include "support/LoopWatch.h"

namespace support {

namespace {

constexpr qsizetype chunkSize = 64 * 1024;
constexpr qint64 inFlight = 256 * 1024;

} // namespace

StreamingPeer::StreamingPeer(QByteArray trigger, QByteArray head, QByteArray unit, qint64 limit)
    : m_trigger(std::move(trigger))
    , m_head(std::move(head))
    , m_limit(limit)
{
    // The unit must not be empty, or this loop never ends.
    while (m_chunk.size() < chunkSize)
        m_chunk += unit;
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &StreamingPeer::accept);
}

bool StreamingPeer::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void StreamingPeer::stop()
{
    m_streaming = false;
    if (m_socket)
        m_socket->abort();
}

bool StreamingPeer::waitStreamed(qint64 bytes, int ms)
{
    return LoopWatch::runUntilOwnTime([this, bytes] { return m_streamed >= bytes; }, ms);
}

void StreamingPeer::accept()
{
    while (QTcpSocket* const socket = m_server.nextPendingConnection()) {
        if (m_socket)
            m_socket->abort();
        socket->setParent(this);
        m_socket = socket;
        m_received.clear();
        m_streaming = false;
        connect(socket, &QIODevice::readyRead, this, &StreamingPeer::read);
        connect(socket, &QIODevice::bytesWritten, this, &StreamingPeer::fill);
        // The client may send nothing, so no readyRead would come; an empty trigger counts as
        // contained in any input.
        if (m_trigger.isEmpty())
            read();
    }
}

void StreamingPeer::read()
{
    if (!m_socket)
        return;
    m_received += m_socket->readAll();
    if (m_streaming || !m_received.contains(m_trigger))
        return;
    m_streaming = true;
    m_socket->write(m_head);
    fill();
}

void StreamingPeer::fill()
{
    if (!m_streaming || !m_socket || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    // A limit of 100000 goes out as 65536 and then 34464 bytes. m_streamed counts bytes handed to
    // the socket, which may still wait there.
    while (m_socket->bytesToWrite() < inFlight && !finished()) {
        qint64 const left = m_limit < 0 ? chunkSize : qMin<qint64>(chunkSize, m_limit - m_streamed);
        m_socket->write(m_chunk.constData(), left);
        m_streamed += left;
    }
}

} // namespace support
