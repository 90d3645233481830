#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>
#include <utility>

namespace receiver::data::control {

namespace {

// A sentence rather than a tagged answer: its body starts with its own name
// ("GPGGA,...") or is a Razero message ("MSG,SA6,...").
bool sentence(QByteArray const& body, QByteArray const& prefix)
{
    if (body.startsWith("MSG,"))
        return true;
    return !prefix.isEmpty() && body.size() > prefix.size() && body.startsWith(prefix)
           && body.at(prefix.size()) == ',';
}

// Whether an answer's tag is that of the command `line`: its id
// ("$<id>$..."), or none.
PollTurns::Answers tagged(QByteArray const& line)
{
    qsizetype const second = line.indexOf('$', 1);
    qsizetype const comma = line.indexOf(',');
    QByteArray const id = second > 0 && (comma < 0 || second < comma) ? line.mid(1, second - 1) : QByteArray();
    return [id](QByteArray const& prefix) { return prefix == id; };
}

} // namespace

PollTurns& PollTurns::of(receiver::Signals& hub)
{
    if (auto* const turns = hub.findChild<PollTurns*>(QString(), Qt::FindDirectChildrenOnly))
        return *turns;
    return *new PollTurns(hub);
}

PollTurns::PollTurns(receiver::Signals& hub)
    : QObject(&hub)
    , m_hub(hub)
{
    m_clock.start();
    m_expiry.setSingleShot(true);
    connect(&m_expiry, &QTimer::timeout, this, &PollTurns::expire);
    m_watch.setInterval(int(watch));
    connect(&m_watch, &QTimer::timeout, this, &PollTurns::tick);
    connect(&hub, &receiver::Signals::send, this, &PollTurns::sent);
    connect(&hub, &receiver::Signals::responsedRawData, this, &PollTurns::bytes);
    connect(&hub, &receiver::Signals::responsed, this, &PollTurns::heard);
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

void PollTurns::read(QObject& owner, QByteArray const& id, QByteArray const& line)
{
    if (m_going) {
        // What a read sends in its turn is that turn's request.
        m_out.last().owner = &owner;
        emit m_hub.send(line);
        return;
    }
    m_reads.append({ &owner, id, line });
    next();
}

void PollTurns::write(QObject& owner, QByteArray const& line)
{
    enter(nullptr, &owner, tagged(line), false);
    bool const outer = std::exchange(m_sending, true);
    emit m_hub.send(line);
    m_sending = outer;
    arm();
}

PollTurns::Answered PollTurns::answered(QObject const& owner) const
{
    if (m_last.owner.data() != &owner)
        return Answered::Other;
    return m_last.write ? Answered::Write : Answered::Read;
}

bool PollTurns::asking(QObject const& owner, std::function<bool(Request const&)> const& count) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(),
                       [&](Request const& request) { return request.owner.data() == &owner && count(request); })
           || std::any_of(m_reads.cbegin(), m_reads.cend(), [&](OneShot const& read) { return read.owner.data() == &owner; });
}

bool PollTurns::awaited(QObject const& owner) const
{
    return asking(owner, [](Request const& request) { return request.place && request.held && !request.unsure; });
}

bool PollTurns::unanswered(QObject const& owner) const
{
    return asking(owner, [](Request const& request) { return request.place; });
}

bool PollTurns::writing(QObject const& owner) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& request) {
        return !request.place && request.held && request.owner.data() == &owner;
    });
}

bool PollTurns::superseded(QObject const& owner) const
{
    return m_last.sure && !m_last.write && m_last.owner.data() == &owner && awaited(owner);
}

qsizetype PollTurns::taken() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(),
                         [](Request const& request) { return request.place && request.held; });
}

qint64 PollTurns::hold() const
{
    if (m_times.isEmpty())
        return unknown;
    QList<qint64> times = m_times;
    auto const middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return std::max(floor, 2 * *middle);
}

void PollTurns::ask(Poll& poll)
{
    if (m_waiting.contains(&poll))
        return;
    poll.m_queued = true;
    m_waiting.append(&poll);
    next();
}

// A request it has at the device no longer keeps others waiting, once the
// other reads of its view have stopped too.
void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
    poll.m_queued = false;
    if (atDevice(poll))
        m_expiry.start(0);
}

// Its requests stay at the device until the device answers them or passes
// over them.
void PollTurns::gone(Poll& poll)
{
    m_waiting.removeOne(&poll);
    for (Request& request : m_out) {
        if (request.poll == &poll)
            request.poll = nullptr;
    }
}

qsizetype PollTurns::counted() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& request) {
        return request.place
               && (request.held || (request.poll && !request.poll->m_stopped && request.poll->m_heard));
    });
}

bool PollTurns::periodicMayGo() const
{
    if (m_waiting.isEmpty())
        return false;
    if (counted() < most)
        return true;
    return taken() == 0 && m_clock.elapsed() - m_quietFrom >= m_probeAfter;
}

bool PollTurns::atDevice(Poll const& poll) const
{
    return std::any_of(m_out.cbegin(), m_out.cend(), [&](Request const& request) { return request.poll == &poll; });
}

void PollTurns::next()
{
    while (taken() < limit) {
        if (!m_reads.isEmpty()) {
            OneShot const read = m_reads.takeFirst();
            if (!read.owner)
                continue;
            enter(nullptr, read.owner, [id = read.id](QByteArray const& prefix) { return prefix == id; });
            bool const outer = std::exchange(m_sending, true);
            emit m_hub.send(read.line);
            m_sending = outer;
        } else if (periodicMayGo()) {
            if (counted() >= most) {
                qint64 const silence = m_clock.elapsed() - m_quietFrom;
                m_probeAfter = std::min(backoff * silence, silence + longest * hold());
            }
            Poll& poll = *m_waiting.takeFirst();
            enter(&poll, &poll, poll.m_answers);
            Poll const* const outer = std::exchange(m_going, &poll);
            poll.go();
            m_going = outer;
        } else {
            break;
        }
    }
    arm();
}

void PollTurns::enter(Poll* poll, QObject* owner, Answers answers, bool place)
{
    if (m_quietFrom < 0)
        m_quietFrom = m_clock.elapsed();
    m_out.append({ poll, owner, std::move(answers), m_clock.elapsed(), ++m_asked, place });
}

// A command sent beside the reads (a write, a line the user typed) is at the
// device in its order: the reads' answers come after its own, and its
// verdict, tagged with its id or with none, is the device's word on it.
void PollTurns::sent(QByteArray const& line)
{
    if (m_going || m_sending || !line.startsWith('$'))
        return;
    enter(nullptr, nullptr, tagged(line), false);
    arm();
}

// Bytes read just after the program was held up may have waited for it.
void PollTurns::bytes()
{
    qint64 const now = m_clock.elapsed();
    m_bytesAt = now;
    m_bytesWaited = heldUp(now);
}

void PollTurns::tick()
{
    qint64 const now = m_clock.elapsed();
    if (now - m_tickAt > 2 * watch) {
        m_heldUpFor = now - m_tickAt;
        m_heldUpTo = now;
    }
    m_tickAt = now;
}

bool PollTurns::heldUp(qint64 now) const
{
    if (!m_watch.isActive())
        return false;
    return now - m_tickAt > 2 * watch || (m_heldUpTo >= 0 && now - m_heldUpTo <= std::max(watch, m_heldUpFor));
}

// The device answers in order: the answer is for the first request out that
// it fits, and the requests before that one were passed over. A read whose
// request the device passed over or answered may ask again, unless a later
// copy of it is still out.
void PollTurns::heard(QByteArray const& body, QByteArray const& prefix)
{
    m_last = {};
    // A write is answered by a verdict, or by a value while no read of its
    // kind is out; a read may be refused, never accepted.
    bool const verdict = body.startsWith("ANS,CMD,");
    bool const accepted = body.startsWith("ANS,CMD,OK");
    auto found = std::find_if(m_out.cbegin(), m_out.cend(), [&](Request const& request) {
        return (request.place ? !accepted : verdict) && request.answers(prefix);
    });
    if (found == m_out.cend() && !verdict)
        found = std::find_if(m_out.cbegin(), m_out.cend(), [&](Request const& request) { return request.answers(prefix); });
    bool const mayBeStreamed = sentence(body, prefix);
    if (found == m_out.cend()) {
        if (mayBeStreamed)
            m_streamed.insert(prefix);
        return;
    }
    bool const streamed = mayBeStreamed && m_streamed.contains(prefix);
    if (streamed && m_out.size() > 1)
        return;
    qsizetype const at = found - m_out.cbegin();
    QList<Request> const ended = m_out.mid(0, at + 1);
    m_out.remove(0, at + 1);
    Request const& answered = ended.last();
    auto const copy = [&answered](Request const& later) {
        return answered.owner && answered.place && later.place && later.owner == answered.owner;
    };
    // Given up, its answer may be a later copy's.
    bool const sure = !answered.unsure && (answered.held || std::none_of(m_out.cbegin(), m_out.cend(), copy));
    m_last = { answered.owner, answered.number, !answered.place, sure };
    for (Request& later : m_out)
        later.unsure = later.unsure || (!sure && copy(later));
    if (!streamed)
        timed(answered, sure);
    for (Request const& request : ended) {
        if (!request.poll)
            continue;
        if (&request == &answered)
            request.poll->m_heard = true;
        else if (!atDevice(*request.poll))
            request.poll->m_heard = false;
        if (!atDevice(*request.poll))
            request.poll->end();
    }
    next();
}

void PollTurns::timed(Request const& answered, bool sure)
{
    qint64 const now = m_clock.elapsed();
    qint64 const from = std::max(answered.sentAt, m_lastAnswer);
    // The answer came with the last bytes read, unless they were read
    // before the device could have answered it; -1: it may have waited for
    // the program.
    qint64 const arrived = m_bytesAt >= from ? (m_bytesWaited ? -1 : m_bytesAt) : heldUp(now) ? -1 : now;
    if (sure && arrived >= 0 && (m_lastAnswer < 0 || arrived - m_lastAnswer >= floor / 2)) {
        m_times.append(arrived - from);
        if (m_times.size() > kept)
            m_times.removeFirst();
    }
    m_lastAnswer = arrived >= 0 ? arrived : now;
    m_workFrom = m_lastAnswer;
    m_quietFrom = m_lastAnswer;
    m_probeAfter = 0;
}

qsizetype PollTurns::firstHeld() const
{
    auto const held = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& request) { return request.held; });
    return held == m_out.cend() ? -1 : held - m_out.cbegin();
}

// The device has been silent on the request it works on for the hold: it is
// given up, and its read may ask again. What is kept of it is only what a
// late answer may still be matched to: a command sent beside the reads is
// forgotten, and of a periodic read only its latest copy is kept.
void PollTurns::expire()
{
    qsizetype const first = firstHeld();
    if (first < 0)
        return next();
    Request& request = m_out[first];
    qint64 const now = m_clock.elapsed();
    if (now - std::max(request.sentAt, m_workFrom) < hold())
        return next();
    m_workFrom = now;
    Poll* const poll = request.poll;
    if (!request.place) {
        m_out.removeAt(first);
    } else if (poll) {
        request.held = false;
        quint64 const latest = request.number;
        m_out.removeIf([&](Request const& older) { return older.poll == poll && older.number < latest; });
        // A held request is its read's latest.
        poll->end();
    } else {
        request.held = false;
    }
    next();
}

void PollTurns::arm()
{
    if (m_out.isEmpty()) {
        m_watch.stop();
    } else if (!m_watch.isActive()) {
        m_tickAt = m_clock.elapsed();
        m_watch.start();
    }
    qsizetype const first = firstHeld();
    if (first < 0) {
        // Nothing holds a place: the next read may go when the silence
        // allows it.
        if (m_waiting.isEmpty() || m_quietFrom < 0)
            m_expiry.stop();
        else
            m_expiry.start(int(std::max<qint64>(0, m_quietFrom + m_probeAfter - m_clock.elapsed())));
        return;
    }
    qint64 const at = std::max(m_out.at(first).sentAt, m_workFrom) + hold();
    m_expiry.start(int(std::max<qint64>(0, at - m_clock.elapsed())));
}

// Nothing asked of the device that went away will be answered; the next
// one may answer otherwise.
void PollTurns::disconnected()
{
    for (Poll* const poll : std::as_const(m_waiting))
        poll->m_queued = false;
    QList<Request> const out = std::exchange(m_out, {});
    m_waiting.clear();
    m_reads.clear();
    m_streamed.clear();
    m_times.clear();
    m_last = {};
    m_lastAnswer = -1;
    m_workFrom = -1;
    m_quietFrom = -1;
    m_probeAfter = 0;
    m_bytesAt = -1;
    m_bytesWaited = false;
    m_heldUpTo = -1;
    m_heldUpFor = 0;
    m_expiry.stop();
    m_watch.stop();
    for (Request const& request : out) {
        if (request.poll) {
            request.poll->m_heard = false;
            request.poll->end();
        }
    }
}

} // namespace receiver::data::control
