/*
 * Runs a scripted receiver on the event loop, with timers in place of threads. Bytes from the
 * socket pass through m_in to hear, which cuts them into lines and queues the commands; serveNext
 * starts the latency timer for the oldest, and answerFirst sends its answer and turns to the next.
 * On a paced link the carrier timer moves the bytes both ways, otherwise read and send pass them
 * on directly. The ledger and the pace both work from times of m_clock.
 */
#include "bench/streams/PacedReceiver.h"

#include <algorithm>
#include <limits>

namespace bench::streams {

namespace {

// How often a paced line moves its bytes, ms.
constexpr int carryMs = 5;

} // namespace

// A loss without a rate also makes the link paced, so its bytes go through the carrier timer too.
// The second seed differs so that the two ways draw their losses independently.
PacedReceiver::PacedReceiver(Pace pace, Link link, int satellites)
    : m_pace(std::move(pace))
    , m_paced(link.rate > 0 || link.lossEvery > 0)
    , m_in(link.rate, link.lossEvery, link.seed)
    , m_out(link.rate, link.lossEvery, link.seed + 1)
    , m_answers(satellites)
{
    m_clock.start();
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &PacedReceiver::accept);
    m_latency.setSingleShot(true);
    m_latency.setTimerType(Qt::PreciseTimer);
    connect(&m_latency, &QTimer::timeout, this, &PacedReceiver::answerFirst);
    m_carrier.setInterval(carryMs);
    m_carrier.setTimerType(Qt::PreciseTimer);
    connect(&m_carrier, &QTimer::timeout, this, &PacedReceiver::carry);
    if (m_paced)
        m_carrier.start();
    m_stream.setInterval(1000);
    m_stream.setTimerType(Qt::PreciseTimer);
    connect(&m_stream, &QTimer::timeout, this, &PacedReceiver::putOutPosition);
}

void PacedReceiver::startPace()
{
    m_paceFrom = m_clock.elapsed();
}

void PacedReceiver::streamPosition()
{
    m_stream.start();
}

// The smallest value lies before any stretch, so answerTime falls back on the first. A 0 would not
// do: with "-1:20-80,0:1500" it would already pick 1500 ms.
qint64 PacedReceiver::paceTime(qint64 ms) const
{
    return m_paceFrom < 0 ? std::numeric_limits<qint64>::min() : ms - m_paceFrom;
}

bool PacedReceiver::connected() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

void PacedReceiver::accept()
{
    while (QTcpSocket* const socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        if (m_socket)
            m_socket->deleteLater();
        m_socket = socket;
        ++m_connections;
        m_pending.clear();
        m_in.clear();
        m_out.clear();
        // Each dropped command leaves the ledger as well, or it would count as waiting for the
        // rest of the run.
        for (Command const& command : std::as_const(m_queue))
            m_ledger.left(command.line, command.arrived, m_clock.elapsed(), false);
        m_queue.clear();
        // A timer still running for a dropped command would answer the new connection's first one
        // too early.
        m_latency.stop();
        connect(socket, &QTcpSocket::readyRead, this, &PacedReceiver::read);
    }
}

void PacedReceiver::read()
{
    if (!m_socket)
        return;
    m_in.push(m_socket->readAll());
    if (!m_paced)
        hear(m_in.take(m_clock.elapsed()));
}

void PacedReceiver::carry()
{
    qint64 const ms = m_clock.elapsed();
    QByteArray const heard = m_in.take(ms);
    if (!heard.isEmpty())
        hear(heard);
    QByteArray const out = m_out.take(ms);
    if (!out.isEmpty() && m_socket) {
        // A lost byte never reaches the program.
        QByteArray kept = out;
        kept.replace(PacedLine::lost, QByteArray());
        m_socket->write(kept);
        m_socket->flush();
        m_bytesOut += kept.size();
    }
}

void PacedReceiver::hear(QByteArray const& bytes)
{
    m_pending += bytes;
    // An unfinished line stays in m_pending for the next bytes. If a byte of the CR LF was lost,
    // the line runs on into the following one and both are heard as a single piece of noise.
    for (qsizetype end = m_pending.indexOf("\r\n"); end >= 0; end = m_pending.indexOf("\r\n")) {
        QByteArray const line = m_pending.left(end);
        m_pending.remove(0, end + 2);
        if (line.isEmpty())
            continue;
        // Only a "$" line whole is a command.
        bool const whole = line.startsWith('$') && !line.contains(PacedLine::lost);
        m_ledger.arrived(line, m_clock.elapsed(), whole);
        if (whole)
            m_queue.append({line, m_clock.elapsed()});
    }
    serveNext();
}

void PacedReceiver::serveNext()
{
    // An active timer means a command is being served. That command stays in the queue until its
    // answer goes, so the ledger counts it among those waiting.
    if (m_latency.isActive() || m_queue.isEmpty())
        return;
    qint64 const ms = m_clock.elapsed();
    // The time is drawn as the command is taken up, so one that arrived in a fast stretch may get
    // the pace of a slower one.
    m_latency.start(int(m_pace.answerTime(paceTime(ms), m_random.generateDouble())));
}

void PacedReceiver::answerFirst()
{
    if (m_queue.isEmpty())
        return;
    Command const command = m_queue.takeFirst();
    qint64 const ms = m_clock.elapsed();
    send(m_answers.to(command.line, ms));
    m_ledger.left(command.line, command.arrived, ms, true);
    serveNext();
}

void PacedReceiver::send(QByteArray const& bytes)
{
    if (bytes.isEmpty() || !connected())
        return;
    if (m_paced) {
        m_out.push(bytes);
        // The backlog grows only by a push, so looking right after it catches the peak.
        m_mostBacklog = std::max(m_mostBacklog, m_out.waiting());
        return;
    }
    m_socket->write(bytes);
    m_bytesOut += bytes.size();
}

// Goes past the command queue and the ledger, but on a paced link it shares m_out with the answers
// and so delays them.
void PacedReceiver::putOutPosition()
{
    send(m_answers.position(m_clock.elapsed()));
}

} // namespace bench::streams
