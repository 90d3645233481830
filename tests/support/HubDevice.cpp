/*
 * Plays a receiver on the Signals hub: commands sent there are noted, queued and answered one at a
 * time after a latency. A command passes through take, arrive, serveNext and answerFirst. Its
 * answer goes to pass, which frames it if asked and then puts it on a timed line, keeps it for a
 * later hand-over, or gives it to the hub at once. The delays come from QTimer, so a running event
 * loop is needed. Losses, damage, stalls and busy spells are set beforehand and take effect as
 * commands and answers go by.
 */
#include "support/HubDevice.h"

#include "receiver/data/control/PollTurns.h"

#include <algorithm>
#include <utility>

namespace support {

namespace {

// The serial line hands its bytes over every this many ms.
constexpr int linePiece = 10;

} // namespace

// A maxMs below minMs is raised to minMs, so the range the latency is drawn from is never
// negative.
HubDevice::HubDevice(receiver::Signals& hub, int minMs, int maxMs)
    : m_hub(hub)
    , m_min(minMs)
    , m_max(std::max(minMs, maxMs))
{
    m_clock.start();
    m_latency.setSingleShot(true);
    connect(&m_latency, &QTimer::timeout, this, &HubDevice::answerFirst);
    connect(&m_handOver, &QTimer::timeout, this, &HubDevice::handOver);
    connect(&m_spreading, &QTimer::timeout, this, &HubDevice::spread);
    connect(&m_stream, &QTimer::timeout, this, [this] { pass(m_streamed); });
    m_line.setInterval(linePiece);
    m_line.setTimerType(Qt::PreciseTimer);
    connect(&m_line, &QTimer::timeout, this, &HubDevice::onLine);
    connect(&hub, &receiver::Signals::send, this, &HubDevice::take);
    // What was asked of a device that went away is not answered.
    connect(&hub, &receiver::Signals::disconnected, this, [this] {
        // Queue, link, spread and wire each hold answers at a different stage, so all four are
        // emptied along with the timers that serve them.
        m_queue.clear();
        m_link.clear();
        m_spread.clear();
        m_wire.clear();
        m_wireSent = 0;
        m_line.stop();
        m_latency.stop();
        m_spreading.stop();
    });
}

void HubDevice::answer(QByteArray const& line, QByteArray const& body, QByteArray const& prefix)
{
    m_answers.insert(line, { body, prefix });
}

void HubDevice::ignore(QByteArray const& line)
{
    m_ignored.append(line);
}

void HubDevice::ignoreAllStartingWith(QByteArray const& start)
{
    m_ignoredStarts.append(start);
}

// Sets up one value that can be written and read back: a command starting with write stores the
// rest of its line, and the exact line read returns the value followed by end.
void HubDevice::hold(QByteArray const& write, QByteArray const& read, QByteArray const& prefix,
                     QByteArray const& value, QByteArray const& end)
{
    m_held = { write, read, prefix, value, end };
}

// The held value comes first, then the answers set by answer(), then the default one. With the
// write start "$ElMask$SET,EMP,", the line "$ElMask$SET,EMP,10" stores "10" and is acknowledged
// under the id "ElMask", the text between the two '$'.
HubDevice::Answer HubDevice::answerOf(QByteArray const& line)
{
    if (!m_held.write.isEmpty() && line.startsWith(m_held.write)) {
        QByteArray const value = line.mid(m_held.write.size());
        qsizetype const second = line.indexOf('$', 1);
        QByteArray const id = second < 0 ? QByteArray() : line.mid(1, second - 1);
        // Asked before the value is stored, so a refused write leaves the old value to be read.
        if (m_refused && m_refused(value))
            return { "ANS,CMD,FAILED", id };
        m_held.value = value;
        return { "ANS,CMD,OK", id };
    }
    if (!m_held.read.isEmpty() && line == m_held.read)
        return { m_held.value + m_held.end, m_held.prefix };
    return m_answers.value(line, answerTo(line));
}

void HubDevice::busyOnArrival(int ms, int count)
{
    m_busyMs = ms;
    m_busyCount = count;
}

// With a spacing above 0 the kept answers go out one by one, that many ms apart; with 0 they go
// out joined in one block.
void HubDevice::handOverEvery(int ms, int spacing)
{
    m_spreading.setInterval(spacing);
    m_handOver.start(ms);
}

void HubDevice::loseCommand(QByteArray const& line, int nth)
{
    m_losses.loseCommand(line, nth);
}

void HubDevice::loseAnswer(QByteArray const& line, int nth)
{
    m_losses.loseAnswer(line, nth);
}

void HubDevice::stream(QByteArray const& body, QByteArray const& prefix, int ms)
{
    m_streamed = { body, prefix, {}, 0 };
    m_stream.start(ms);
}

void HubDevice::streamBytes(QByteArray const& bytes, int ms)
{
    // Every call adds a timer of its own, owned by the device, so several byte streams can run
    // side by side.
    auto* const timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this, bytes] {
        Answer sent{ bytes, {}, {}, 0 };
        // Marked as framed and bytes only, so pass() leaves the bytes as they are and they reach
        // the hub as raw data without counting as an answer.
        sent.framed = true;
        sent.bytesOnly = true;
        pass(sent);
    });
    timer->start(ms);
}

void HubDevice::readEvery(int minMs, int maxMs)
{
    m_readMin = minMs;
    m_readMax = std::max(minMs, maxMs);
}

void HubDevice::slow(int ms, int forMs)
{
    m_slowMs = ms;
    m_slowUntil = m_clock.elapsed() + forMs;
}

void HubDevice::deaf(int ms)
{
    m_deafUntil = m_clock.elapsed() + ms;
}

void HubDevice::stall(int ms)
{
    m_stalledUntil = m_clock.elapsed() + ms;
    // An answer already on its way is held up as well: its latency is dropped and started anew
    // with the stall added.
    if (m_latency.isActive()) {
        m_latency.stop();
        serveNext();
    }
}

// The default answers. "$GET,MSG,GGA" gives the body "GPGGA,,,," with the prefix "GPGGA", while
// SA6 gets no "GP"; "$VER$GET,VER" gives "0" with the prefix "VER".
HubDevice::Answer HubDevice::answerTo(QByteArray const& line)
{
    if (line.startsWith("$GET,MSG,")) {
        QByteArray const name = line.mid(9);
        QByteArray const sentence = name == "SA6" ? name : "GP" + name;
        return { sentence + ",,,,", sentence, {}, 0 };
    }
    qsizetype const second = line.indexOf('$', 1);
    return { "0", line.mid(1, second - 1), {}, 0 };
}

void HubDevice::mark()
{
    m_mostWaiting = m_queue.size();
    m_mostOfOne = 0;
    m_longestWait = 0;
}

// The time from the last arrival until now counts as a gap too. With arrivals at 100, 400 and 450,
// from 0 and the clock at 600, the gaps are 100, 300, 50 and 150, so the result is 300; a line
// that never came gives the whole time since from.
qint64 HubDevice::longestGap(QByteArray const& line, qint64 from) const
{
    qint64 longest = 0;
    qint64 last = from;
    for (qint64 const at : m_arrivals.value(line)) {
        if (at < from)
            continue;
        longest = std::max(longest, at - last);
        last = at;
    }
    return std::max(longest, m_clock.elapsed() - last);
}

void HubDevice::take(QByteArray const& bytes)
{
    QByteArray const line = bytes.endsWith("\r\n") ? bytes.chopped(2) : bytes;
    if (!m_commandsOnLine || m_baud <= 0)
        return arrive(line);
    // Each command after the one before, in its bytes' time at the line's rate.
    qint64 const now = m_clock.elapsed();
    // A command waits until the one before it is through. At 9600 baud 12 bytes take 12 ms, so
    // with the line taken until 1000 a command sent at 995 arrives at 1012.
    m_commandLineFree = std::max(now, m_commandLineFree) + bytes.size() * 10000 / m_baud;
    QTimer::singleShot(int(m_commandLineFree - now), this, [this, line] { arrive(line); });
}

void HubDevice::arrive(QByteArray const& line)
{
    // Noted before anything can drop the command, so longestGap() also sees the commands that get
    // no answer.
    m_arrivals[line].append(m_clock.elapsed());
    // The losses are asked first, so they are told of every arriving command, even one that is
    // ignored or comes in a deaf spell.
    if (m_losses.commandLost(line) || m_clock.elapsed() < m_deafUntil || m_ignored.contains(line)
        || std::any_of(m_ignoredStarts.cbegin(), m_ignoredStarts.cend(),
                       [&](QByteArray const& start) { return line.startsWith(start); }))
        return;
    bool const damaged = !m_damageNext.isEmpty() && line.startsWith(m_damageNext);
    // The damage is meant for one command only, the first that matches.
    if (damaged)
        m_damageNext.clear();
    m_queue.append({ line, m_clock.elapsed(), damaged });
    m_mostWaiting = std::max(m_mostWaiting, waiting());
    // Counts the command just queued along with equal ones still queued, kept on the link or not
    // yet wholly off the wire.
    qsizetype const copies = std::count_if(m_queue.cbegin(), m_queue.cend(),
                                           [&](Command const& c) { return c.line == line; })
                             + std::count_if(m_link.cbegin(), m_link.cend(),
                                             [&](Answer const& a) { return a.line == line; })
                             + onWire(line);
    m_mostOfOne = std::max(m_mostOfOne, copies);
    serveNext();
}

void HubDevice::serveNext()
{
    // A running latency timer means a command is being served; answerFirst() calls here again for
    // the next one.
    if (m_latency.isActive() || m_queue.isEmpty())
        return;
    qint64 const stalled = std::max<qint64>(0, m_stalledUntil - m_clock.elapsed());
    // Whether the slow latency applies depends on when the command arrived, not on when its turn
    // comes. bounded() leaves out its upper end, hence the + 1: 5 to 8 ms is 5 plus 0 to 3.
    int const latency = m_queue.first().arrived < m_slowUntil ? m_slowMs : m_min + int(m_random.bounded(m_max - m_min + 1));
    m_latency.start(int(stalled) + latency);
}

void HubDevice::answerFirst()
{
    if (m_queue.isEmpty())
        return;
    Command const command = m_queue.takeFirst();
    Answer answer = command.damaged ? Answer{ "ANS,CMD,FAILED", answerTo(command.line).prefix }
                                    : answerOf(command.line);
    answer.line = command.line;
    answer.arrived = command.arrived;
    answer.lost = m_losses.answerLost(command.line);
    if (!m_damageAnswer.isEmpty() && command.line.startsWith(m_damageAnswer)) {
        m_damageAnswer.clear();
        answer.damaged = true;
    }
    // The next command's latency starts before this answer is passed on, so time spent by
    // listeners or in a busy spell counts towards it.
    serveNext();
    pass(answer);
}

void HubDevice::lineRate(int baud)
{
    m_baud = baud;
}

// The first way that applies is taken: line rate, hand-over, busy spell, direct delivery. Loss and
// damage change the bytes only when a frame is built; without one they just keep the answer from
// being reported.
void HubDevice::pass(Answer answer)
{
    if (m_frame && !answer.bytesOnly) {
        answer.body = m_frame(answer.body, answer.prefix);
        if (answer.lost)
            answer.body.remove(answer.body.size() / 2, 1);
        // One bit of the middle byte flips and the length stays, whereas a lost answer is one byte
        // short.
        if (answer.damaged)
            answer.body[answer.body.size() / 2] = char(answer.body.at(answer.body.size() / 2) ^ 0x10);
        answer.framed = true;
    }
    if (m_baud > 0) {
        // Only an idle wire takes its start from the clock; behind other answers, onLine() moves
        // the start on as each one ends.
        if (m_wire.isEmpty())
            m_wireFrom = m_clock.elapsed();
        m_wire.append(answer);
        if (!m_line.isActive()) {
            m_line.start();
            nextRead();
        }
        return;
    }
    if (m_handOver.isActive()) {
        m_link.append(answer);
        return;
    }
    // Streamed data has no command line and so no waiting time to measure.
    if (!answer.line.isEmpty())
        m_longestWait = std::max(m_longestWait, m_clock.elapsed() - answer.arrived);
    if (m_busyCount > 0) {
        --m_busyCount;
        bytes(answer.body, answer.framed, reaches(answer) ? 1 : 0, false);
        QElapsedTimer busy;
        busy.start();
        // Spins without returning to the event loop, so timers that run out meanwhile cannot fire
        // between the raw bytes and the answer made from them.
        while (busy.elapsed() < m_busyMs) {
        }
        answered(answer);
        return;
    }
    deliver(answer);
}

// The answer's bytes come in a read of their own; with a byte lost the
// answer never does.
void HubDevice::deliver(Answer const& answer)
{
    bytes(answer.body, answer.framed, reaches(answer) ? 1 : 0, false);
    answered(answer);
}

void HubDevice::bytes(QByteArray const& block, bool framed, qsizetype answers, bool open)
{
    emit m_hub.responsedRawData(block);
    // Frames are read by a protocol object on the hub, which tells the turns.
    if (!framed)
        receiver::data::control::PollTurns::of(m_hub).received(answers, open);
}

bool HubDevice::reaches(Answer const& answer)
{
    return !answer.lost && !answer.damaged && !answer.bytesOnly;
}

void HubDevice::answered(Answer const& answer)
{
    if (!reaches(answer))
        return;
    // Framed answers are counted here but not emitted, since their reader gets them out of the raw
    // bytes.
    ++m_whole;
    if (!answer.framed)
        emit m_hub.responsed(answer.body, answer.prefix);
}

// What the link kept reaches the program in one block, or in a read per
// answer a few ms apart.
void HubDevice::handOver()
{
    if (m_link.isEmpty())
        return;
    // The list is emptied before anything is emitted, so an answer that joins the link during
    // delivery waits for the next hand-over.
    QList<Answer> const answers = std::exchange(m_link, {});
    for (Answer const& answer : answers) {
        if (!answer.line.isEmpty())
            m_longestWait = std::max(m_longestWait, m_clock.elapsed() - answer.arrived);
    }
    if (m_spreading.interval() > 0) {
        m_spread += answers;
        if (!m_spreading.isActive()) {
            // The first answer goes out at once and the timer spaces the rest. If it is already
            // running, the new ones just join the end.
            spread();
            m_spreading.start();
        }
        return;
    }
    QByteArray block;
    for (Answer const& answer : answers)
        block += answer.body;
    bytes(block, answers.first().framed, std::count_if(answers.cbegin(), answers.cend(), &HubDevice::reaches), false);
    for (Answer const& answer : answers)
        answered(answer);
}

void HubDevice::spread()
{
    // The timer stops one tick after the last answer, so one that joins within that tick still
    // keeps its distance.
    if (m_spread.isEmpty()) {
        m_spreading.stop();
        return;
    }
    deliver(m_spread.takeFirst());
}

// The bytes the line carried since the last piece, as many as its rate
// allows since the first answer on it began; the answer with its last byte.
qsizetype HubDevice::onWire(QByteArray const& line) const
{
    // What the line carried so far, the rest of each answer still to go.
    qint64 carried = m_wire.isEmpty() ? 0 : (m_clock.elapsed() - m_wireFrom) * m_baud / 10000;
    qsizetype count = 0;
    for (Answer const& answer : m_wire) {
        // An answer is still on the wire until its last byte is carried. With bodies of 20 and 30
        // bytes and 25 carried, the first is through and the second has 5 of its 30.
        count += answer.line == line && carried < answer.body.size() ? 1 : 0;
        carried -= answer.body.size();
    }
    return count;
}

void HubDevice::nextRead()
{
    // Draws a new interval for each read; without a range from readEvery() the timer keeps its
    // fixed one.
    if (m_readMax > 0)
        m_line.start(m_readMin + int(m_random.bounded(m_readMax - m_readMin + 1)));
}

void HubDevice::onLine()
{
    qint64 const now = m_clock.elapsed();
    // One tick can finish several short answers. At 9600 baud a body of 20 bytes has 9 due after
    // 10 ms, 19 after 20 ms and all 20 after 30 ms, so it comes in pieces of 9, 10 and 1.
    while (!m_wire.isEmpty()) {
        Answer const& first = m_wire.first();
        qsizetype const due = std::min<qsizetype>(first.body.size(), (now - m_wireFrom) * m_baud / 10000);
        if (due > m_wireSent) {
            // Tells the listener that more of this answer follows; only the piece with the last
            // byte counts as an answer.
            bool const open = due < first.body.size();
            bytes(first.body.mid(m_wireSent, due - m_wireSent), first.framed, !open && reaches(first) ? 1 : 0, open);
            m_wireSent = due;
        }
        if (m_wireSent < first.body.size())
            return nextRead();
        // Taken out as a copy, because first refers into the list and is not valid after this.
        Answer const sent = m_wire.takeFirst();
        // The next answer follows its last byte.
        m_wireFrom += sent.body.size() * 10000 / m_baud;
        m_wireSent = 0;
        if (!sent.line.isEmpty())
            m_longestWait = std::max(m_longestWait, now - sent.arrived);
        answered(sent);
    }
    // Reached only with an empty wire; pass() starts the timer again with the next answer.
    m_line.stop();
}

} // namespace support
