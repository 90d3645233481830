/*
 * Simulates a receiver on a loopback port that serves one command at a time after a random delay
 * and keeps records for a test to query. read() splits the stream into correction frames, counted
 * at once, and command lines, which enter() logs and queues. serveNext() starts the delay for the
 * head of the queue; answerFirst() replies, records the wait and starts the next. The logs outlive
 * a reconnection, the queue does not. Times are milliseconds since construction.
 */
#include "support/SlowReceiver.h"

#include "support/ScriptedPeer.h"

#include <algorithm>

namespace support {

namespace {

// A correction frame: its start, then the data length (2 bytes), the data,
// the check (2 bytes) and CR LF.
constexpr QByteArrayView correction("$SCOR,");
constexpr qsizetype lengthSize = 2;
constexpr qsizetype checkSize = 2;

// High byte first: 0x01 0x02 gives 0x0102 = 258. Both at and at + 1 must lie inside the view.
quint16 wordAt(QByteArrayView bytes, qsizetype at)
{
    return quint16((quint8(bytes[at]) << 8) | quint8(bytes[at + 1]));
}

} // namespace

SlowReceiver::SlowReceiver(int minMs, int maxMs)
    : m_min(minMs)
    , m_max(maxMs)
{
    m_clock.start();
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, &SlowReceiver::accept);
    m_latency.setSingleShot(true);
    connect(&m_latency, &QTimer::timeout, this, &SlowReceiver::answerFirst);
}

qint64 SlowReceiver::answeredAfter(QByteArray const& command) const
{
    // m_answered and m_waits grow together, so one index serves both. A repeated command reports
    // its first answer; -1 means it has had none.
    qsizetype const at = m_answered.indexOf(command);
    return at < 0 ? -1 : m_waits.at(at);
}

void SlowReceiver::holdOutputs(QByteArrayList const& ports, QByteArrayList const& messages)
{
    m_ports = ports;
    m_messages = messages;
    // Each port starts with all messages on; turnOff() takes them out one port at a time.
    m_on = QList<QByteArrayList>(ports.size(), messages);
}

QByteArrayList SlowReceiver::outputs() const
{
    QByteArrayList list;
    for (qsizetype port = 0; port < m_ports.size(); ++port) {
        for (QByteArray const& message : m_on.at(port))
            list.append(m_ports.at(port) + ',' + message);
    }
    return list;
}

void SlowReceiver::trackSatellites(QByteArray const& sa6)
{
    m_sa6 = sa6;
}

void SlowReceiver::trackPosition(QByteArray const& gga)
{
    m_gga = gga;
}

void SlowReceiver::deafen(int ms)
{
    // Commands already queued are dropped unanswered. Lines arriving before the deadline are still
    // logged by enter(), but not queued.
    m_deafUntil = m_clock.elapsed() + ms;
    m_queue.clear();
    m_latency.stop();
}

void SlowReceiver::hold(QByteArray const& what, QByteArray const& body)
{
    // answerTo() looks this up by the text after "GET," and ahead of its built-in answers, so a
    // SET of the same name does not change a held body.
    m_held.insert(what, body);
}

void SlowReceiver::loseCommand(QByteArray const& line, int nth)
{
    m_losses.loseCommand(line, nth);
}

void SlowReceiver::loseAnswer(QByteArray const& line, int nth)
{
    m_losses.loseAnswer(line, nth);
}

void SlowReceiver::loseAnswers(QByteArray const& line, int every)
{
    m_losses.loseAnswers(line, every);
}

void SlowReceiver::close()
{
    if (m_socket)
        m_socket->disconnectFromHost();
}

void SlowReceiver::refuse(QByteArray const& line)
{
    // Compared with the whole line, and in force for each repetition. It takes effect only on
    // lines of the form "$<id>$...", as the refusal needs the id.
    m_refused.append(line);
}

QByteArrayList SlowReceiver::arrived() const
{
    QByteArrayList list;
    for (Arrival const& arrival : m_arrivals)
        list.append(arrival.line);
    return list;
}

QList<qint64> SlowReceiver::arrivals(QByteArray const& line) const
{
    QList<qint64> times;
    for (Arrival const& arrival : m_arrivals) {
        if (arrival.line == line)
            times.append(arrival.at);
    }
    return times;
}

qint64 SlowReceiver::firstArrivalFrom(qint64 ms) const
{
    auto const first = std::find_if(m_arrivals.cbegin(), m_arrivals.cend(),
                                    [ms](Arrival const& arrival) { return arrival.at >= ms; });
    return first == m_arrivals.cend() ? -1 : first->at;
}

QByteArrayList SlowReceiver::arrivedWhileWaiting(QByteArray const& line) const
{
    QByteArrayList list;
    for (Arrival const& arrival : m_arrivals) {
        if (arrival.waiting.contains(line))
            list.append(arrival.line);
    }
    return list;
}

void SlowReceiver::mark()
{
    // The figures restart from the present queue, not from zero, because commands still waiting
    // belong to the new stretch too: with A, B, A queued, the most waiting is 3 and the most of
    // one is 2. The arrival and answer logs are left alone.
    m_longest = 0;
    m_longestService = 0;
    m_longestCommand.clear();
    m_mostWaiting = m_queue.size();
    m_mostOfOne = 0;
    m_mostOf.clear();
    for (Command const& command : std::as_const(m_queue)) {
        m_mostOfOne = std::max(m_mostOfOne, copies(command.line));
        m_mostOf.insert(command.line, copies(command.line));
    }
}

qsizetype SlowReceiver::copies(QByteArray const& line) const
{
    return std::count_if(m_queue.cbegin(), m_queue.cend(), [&](Command const& c) { return c.line == line; });
}

void SlowReceiver::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        if (m_socket)
            m_socket->deleteLater();
        m_socket = socket;
        // Half a line or unanswered commands of the old connection must not mix with the new
        // client's.
        m_pending.clear();
        m_queue.clear();
        connect(socket, &QTcpSocket::readyRead, this, &SlowReceiver::read);
    }
}

void SlowReceiver::read()
{
    if (!m_socket)
        return;
    m_pending += m_socket->readAll();
    for (;;) {
        // Frames are tested before lines because their data is binary and may itself hold CR LF.
        if (m_pending.startsWith(correction)) {
            if (!takeCorrection())
                break;
            continue;
        }
        // What may yet become a frame's start waits for its next bytes.
        if (correction.startsWith(m_pending))
            break;
        qsizetype const end = m_pending.indexOf("\r\n");
        if (end < 0)
            break;
        QByteArray const line = m_pending.left(end);
        m_pending.remove(0, end + 2);
        enter(line);
    }
    serveNext();
}

void SlowReceiver::enter(QByteArray const& line)
{
    // Taken before the new line is queued, so a command does not count as waiting beside itself.
    QByteArrayList waiting;
    for (Command const& command : std::as_const(m_queue))
        waiting.append(command.line);
    m_arrivals.append({ line, waiting, m_clock.elapsed() });
    if (m_clock.elapsed() < m_deafUntil || m_losses.commandLost(line))
        return;
    // Whether the answer will lose a byte is settled on arrival and carried along with the
    // command.
    m_queue.append({ line, m_clock.elapsed(), m_losses.answerLost(line) });
    // The size includes the command being served, which leaves the queue only when its delay is
    // over.
    m_mostWaiting = std::max(m_mostWaiting, m_queue.size());
    qsizetype const same = copies(line);
    m_mostOfOne = std::max(m_mostOfOne, same);
    m_mostOf.insert(line, std::max(m_mostOf.value(line), same));
}

bool SlowReceiver::takeCorrection()
{
    qsizetype const head = correction.size() + lengthSize;
    if (m_pending.size() < head)
        return false;
    // The start takes 6 bytes and the length 2, so head is 8; a data length of 5 makes the whole
    // frame 8 + 5 + 2 + 2 = 17 bytes.
    qsizetype const length = wordAt(m_pending, correction.size());
    qsizetype const whole = head + length + checkSize + 2;
    if (m_pending.size() < whole)
        return false;
    QByteArrayView const frame = QByteArrayView(m_pending).first(whole);
    // The check covers the length field and the data, but not the start.
    bool const fits = wordAt(frame, head + length) == checkOf(frame.sliced(correction.size(), lengthSize + length))
                      && frame.endsWith("\r\n");
    // A deaf receiver hears no corrections either.
    if (m_clock.elapsed() >= m_deafUntil) {
        if (fits) {
            ++m_corrections;
            m_correctionData.append(frame.sliced(head, length));
        } else {
            ++m_spoiledCorrections;
        }
    }
    // Removed whether counted, spoiled or unheard, or the loop in read() would meet it again. This
    // has to come after the last use of frame, which is a view into m_pending.
    m_pending.remove(0, whole);
    return true;
}

quint16 SlowReceiver::checkOf(QByteArrayView bytes)
{
    quint16 sum = 0;
    // Adds 16-bit words modulo 65536, with an odd last byte as the high half of a word: 01 02 03
    // gives 0x0102 + 0x0300 = 0x0402.
    for (qsizetype at = 0; at < bytes.size(); at += 2)
        sum = quint16(sum + (at + 1 < bytes.size() ? wordAt(bytes, at) : quint16(quint8(bytes[at]) << 8)));
    return sum;
}

void SlowReceiver::serveNext()
{
    // While a delay runs nothing else starts, which keeps service to one command at a time;
    // answerFirst() calls again for the next.
    if (m_latency.isActive() || m_queue.isEmpty())
        return;
    m_serving = m_clock.elapsed();
    // bounded() excludes its upper end, hence the + 1: for 300 and 900 it adds 0 to 600, so the
    // delay is 300 to 900 ms. m_max must not be below m_min.
    m_latency.start(m_min + int(m_random.bounded(m_max - m_min + 1)));
}

void SlowReceiver::answerFirst()
{
    // A new connection empties the queue without stopping the timer, so it can fire with nothing
    // to serve.
    if (m_queue.isEmpty() || !m_socket)
        return;
    Command const command = m_queue.takeFirst();
    QByteArray answer = answerTo(command.line);
    // A 20-byte answer loses the byte at index 10 and keeps its start and end.
    if (command.byteLost)
        answer.remove(answer.size() / 2, 1);
    // An unrecognised line has an empty answer: nothing is sent, yet it has used up its delay and
    // is recorded as answered.
    m_socket->write(answer);
    qint64 const wait = m_clock.elapsed() - command.arrived;
    m_longestService = std::max(m_longestService, m_clock.elapsed() - m_serving);
    m_answered.append(command.line);
    m_waits.append(wait);
    if (wait > m_longest) {
        m_longest = wait;
        m_longestCommand = command.line;
    }
    serveNext();
}

QByteArray SlowReceiver::answerTo(QByteArray const& line)
{
    // Searching from 1 skips the leading '$': in "$VER$GET,VER" idEnd is 4 and the id is "VER". A
    // refused SET returns here, before it can change any state.
    qsizetype const idEnd = line.indexOf('$', 1);
    if (m_refused.contains(line) && line.startsWith('$') && idEnd > 0)
        return ScriptedPeer::razeroConfirmation(line.mid(1, idEnd - 1), false);
    // "$GET,MSG,<name>": the message itself.
    if (line.startsWith("$GET,MSG,")) {
        QByteArray const name = line.mid(9);
        if (name == "SA6")
            return ScriptedPeer::framed(m_sa6);
        // Without a tracked position the request falls through to the sentence with empty fields.
        if (name == "GGA" && !m_gga.isEmpty())
            return ScriptedPeer::framed(m_gga);
        return ScriptedPeer::framed("GP" + name + ",,,,,,,,");
    }
    // "$<id>$<verb>,<name>[,<value>]" or "$<id>$<name>".
    qsizetype const second = line.indexOf('$', 1);
    if (!line.startsWith('$') || second < 0)
        return {};
    QByteArray const id = line.mid(1, second - 1);
    QByteArray const rest = line.mid(second + 1);
    if (rest.startsWith("SET,")) {
        // "SET,EMP,10" stores 10 for later reads of EMP. "SET,PORT,COM1,MSG,GGA" has exactly five
        // parts, with the port at index 2 and the message at index 4. Other forms are confirmed
        // without effect.
        QByteArrayList const parts = rest.split(',');
        if (parts.size() >= 3 && parts.at(1) == "EMP")
            m_mask = parts.at(2);
        if (parts.size() == 5 && parts.at(1) == "PORT" && parts.at(3) == "MSG")
            turnOff(parts);
        return ScriptedPeer::razeroConfirmation(id, true);
    }
    QByteArray const what = rest.startsWith("GET,") ? rest.mid(4) : rest;
    if (m_held.contains(what))
        return ScriptedPeer::razeroAnswer(id, what, m_held.value(what));
    if (what == "MSG,LIST" && !m_ports.isEmpty())
        return ScriptedPeer::razeroAnswer(id, what, outputsTable());
    return ScriptedPeer::razeroAnswer(id, what, what == "EMP" ? m_mask : QByteArray("0"));
}

QByteArray SlowReceiver::outputsTable() const
{
    // The names, then a line per port: "<n>,<port>:" and a period per name.
    QByteArray table = m_messages.join(',') + "\r\n";
    // With GGA and GST held and GST off on COM1, the table is "GGA,GST", then "1,COM1:1,0". Ports
    // are numbered from 1, and a message that is off keeps its column.
    for (qsizetype port = 0; port < m_ports.size(); ++port) {
        QByteArrayList periods;
        for (QByteArray const& message : m_messages)
            periods.append(m_on.at(port).contains(message) ? "1" : "0");
        table += QByteArray::number(port + 1) + ',' + m_ports.at(port) + ':' + periods.join(',') + "\r\n";
    }
    return table;
}

void SlowReceiver::turnOff(QByteArrayList const& parts)
{
    // An unknown port or message changes nothing, though the command is still confirmed.
    qsizetype const port = m_ports.indexOf(parts.at(2));
    if (port < 0)
        return;
    if (parts.at(4) == "ALL")
        m_on[port].clear();
    else
        m_on[port].removeAll(parts.at(4));
}

} // namespace support
