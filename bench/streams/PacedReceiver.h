#pragma once

#include "bench/streams/Answers.h"
#include "bench/streams/Ledger.h"
#include "bench/streams/Pace.h"
#include "bench/streams/PacedLine.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace bench::streams {

// A Razero receiver on 127.0.0.1 as the program meets it: it takes the
// commands one at a time in the order they arrived and answers each after
// the time its pace gives at the moment it takes it up (Answers: what it
// says). Its bytes may go over a serial line both ways (PacedLine: a rate,
// and bytes lost); a command that lost a byte is noise to it and gets no
// answer. It may also put out a message by itself once a second on the same
// port, as a receiver set to stream it does. Its ledger tells what it heard
// and when it answered. One connection at a time: a new one replaces the
// old, whose commands are dropped.
class PacedReceiver : public QObject
{
public:
    struct Link
    {
        // Bytes a second each way, 0: as fast as TCP.
        qint64 rate = 0;
        // One byte in `lossEvery` lost each way, 0: none.
        int lossEvery = 0;
        quint32 seed = 2000;
    };

    PacedReceiver(Pace pace, Link link, int satellites);

    quint16 port() const { return m_server.serverPort(); }
    // The pace's clock starts now; until then its first stretch holds.
    void startPace();
    // From now on the position goes out once a second by itself.
    void streamPosition();

    qint64 now() const { return m_clock.elapsed(); }
    // The pace's clock at the receiver's `ms`; before it starts, long before
    // its first stretch.
    qint64 paceTime(qint64 ms) const;
    Ledger const& ledger() const { return m_ledger; }
    int connections() const { return m_connections; }
    bool connected() const;
    qint64 bytesLostIn() const { return m_in.lostBytes(); }
    qint64 bytesLostOut() const { return m_out.lostBytes(); }
    qint64 bytesOut() const { return m_bytesOut; }
    // The most bytes that waited at once to go out on a paced line.
    qsizetype mostBacklog() const { return m_mostBacklog; }

private:
    struct Command
    {
        QByteArray line;
        qint64 arrived = 0;
    };

    void accept();
    void read();
    // Moves what the lines let through: the program's bytes to the
    // receiver, the receiver's to the program.
    void carry();
    void hear(QByteArray const& bytes);
    void serveNext();
    void answerFirst();
    void send(QByteArray const& bytes);
    void putOutPosition();

    QTcpServer m_server;
    QPointer<QTcpSocket> m_socket;
    QElapsedTimer m_clock;
    Pace const m_pace;
    // When the pace's clock started, -1: not yet.
    qint64 m_paceFrom = -1;
    bool const m_paced;
    PacedLine m_in;
    PacedLine m_out;
    QTimer m_carrier;
    QByteArray m_pending;
    QList<Command> m_queue;
    QTimer m_latency;
    QRandomGenerator m_random{5402};
    QTimer m_stream;
    Answers m_answers;
    Ledger m_ledger;
    int m_connections = 0;
    qint64 m_bytesOut = 0;
    qsizetype m_mostBacklog = 0;
};

} // namespace bench::streams
