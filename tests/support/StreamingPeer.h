#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace support {

// A hostile peer on 127.0.0.1: once what it received holds the trigger (at
// once when the trigger is empty), it writes the head and then the unit over
// and over, as fast as the connection takes it, until limit bytes of body
// went out (-1: without end) or stop(). It keeps at most a little more than
// one chunk of its own in flight, so its memory stays flat too.
class StreamingPeer : public QObject
{
public:
    StreamingPeer(QByteArray trigger, QByteArray head, QByteArray unit, qint64 limit = -1);

    quint16 port() const { return m_server.serverPort(); }
    qint64 streamed() const { return m_streamed; }
    QByteArray const& received() const { return m_received; }
    bool finished() const { return m_limit >= 0 && m_streamed >= m_limit; }
    bool connected() const;
    void stop();

    // Waits for the bytes to have gone out, for at most ms of the program's
    // own time (LoopWatch::runUntilOwnTime): the peer streams as fast as the
    // program reads, and a loaded machine slows both.
    bool waitStreamed(qint64 bytes, int ms = 5000);

private:
    void accept();
    void read();
    void fill();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QByteArray const m_trigger;
    QByteArray const m_head;
    QByteArray m_chunk;
    qint64 const m_limit;
    QByteArray m_received;
    qint64 m_streamed = 0;
    bool m_streaming = false;
};

} // namespace support
