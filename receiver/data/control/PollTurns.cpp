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
    connect(&hub, &receiver::Signals::responsedRawData, this, &PollTurns::bytes);
    connect(&hub, &receiver::Signals::responsed, this, &PollTurns::heard);
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

void PollTurns::read(QObject& owner, QByteArray const& id, QByteArray const& line)
{
    if (m_going) {
        // What a read sends in its turn is that turn's request.
        emit m_hub.send(line);
        return;
    }
    m_reads.append({ &owner, id, line });
    next();
}

qsizetype PollTurns::taken() const
{
    return std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& request) { return request.held; });
}

qint64 PollTurns::hold() const
{
    if (m_times.isEmpty())
        return unknown;
    QList<qint64> times = m_times;
    auto const middle = times.begin() + times.size() / 2;
    std::nth_element(times.begin(), middle, times.end());
    return 2 * *middle;
}

void PollTurns::ask(Poll& poll)
{
    if (m_waiting.contains(&poll))
        return;
    poll.m_queued = true;
    m_waiting.append(&poll);
    next();
}

// A request it has at the device no longer keeps others waiting.
void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
    poll.m_queued = false;
    if (poll.out())
        next();
}

// Its request stays at the device until the device answers it or passes
// over it.
void PollTurns::gone(Poll& poll)
{
    m_waiting.removeOne(&poll);
    for (Request& request : m_out) {
        if (request.poll == &poll)
            request.poll = nullptr;
    }
}

// The one-shot reads go first. A periodic read goes while fewer than `most`
// requests at the device hold a place or are waited for by a read still
// shown that the device answered last time, or one more while the device is
// silent on all of them. A request the device was taken to have dropped
// that it never answered before tells of no stall: it keeps nobody waiting.
bool PollTurns::periodicMayGo() const
{
    if (m_waiting.isEmpty())
        return false;
    qsizetype const counted = std::count_if(m_out.cbegin(), m_out.cend(), [](Request const& request) {
        return request.held || (request.poll && !request.poll->m_stopped && request.poll->m_heard);
    });
    return counted < most || (counted == most && taken() == 0);
}

void PollTurns::next()
{
    while (taken() < limit) {
        if (!m_reads.isEmpty())
            send(m_reads.takeFirst());
        else if (periodicMayGo())
            take(*m_waiting.takeFirst());
        else
            break;
    }
    arm();
}

void PollTurns::take(Poll& poll)
{
    m_out.append({ &poll, poll.m_answers, m_clock.elapsed(), true });
    Poll const* const outer = std::exchange(m_going, &poll);
    poll.go();
    m_going = outer;
}

void PollTurns::send(OneShot const& read)
{
    if (!read.owner)
        return;
    m_out.append({ nullptr, [id = read.id](QByteArray const& prefix) { return prefix == id; },
                   m_clock.elapsed(), true });
    emit m_hub.send(read.line);
}

void PollTurns::bytes()
{
    qint64 const now = m_clock.elapsed();
    m_bytesLate = heldUp(now);
    if (!m_bytesLate)
        m_bytesAt = now;
    else if (now - m_tickAt > 2 * watch)
        m_bytesAt = m_tickAt;
    else
        m_bytesAt = m_heldUpFrom;
}

void PollTurns::tick()
{
    qint64 const now = m_clock.elapsed();
    if (now - m_tickAt > 2 * watch) {
        m_heldUpFrom = m_tickAt;
        m_heldUpTo = now;
    }
    m_tickAt = now;
}

bool PollTurns::heldUp(qint64 now) const
{
    if (!m_watch.isActive())
        return false;
    return now - m_tickAt > 2 * watch || (m_heldUpTo >= 0 && now - m_heldUpTo <= watch);
}

// The device answers in order: the answer is for the first request out that
// it fits, and the requests before that one were passed over.
void PollTurns::heard(QByteArray const& body, QByteArray const& prefix)
{
    auto const found = std::find_if(m_out.cbegin(), m_out.cend(),
                                    [&prefix](Request const& request) { return request.answers(prefix); });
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
    if (!streamed)
        timed(ended.last());
    for (Request const& request : ended) {
        if (!request.poll)
            continue;
        request.poll->m_heard = &request == &ended.last();
        request.poll->end();
    }
    next();
}

void PollTurns::timed(Request const& answered)
{
    qint64 const now = m_clock.elapsed();
    // The device worked on it from when it went out, or from its previous
    // answer if that came later.
    qint64 const from = std::max(answered.sentAt, m_lastAnswer);
    // The bytes of the answer came with the last block read, unless that
    // was before the device could have answered.
    qint64 arrived = m_bytesAt >= from ? m_bytesAt : now;
    if (m_bytesLate)
        arrived = std::max(from, m_bytesAt);
    else if (arrived != m_lastAnswer) {
        m_times.append(arrived - from);
        if (m_times.size() > kept)
            m_times.removeFirst();
    }
    m_lastAnswer = arrived;
    m_workFrom = arrived;
}

qsizetype PollTurns::firstHeld() const
{
    auto const held = std::find_if(m_out.cbegin(), m_out.cend(), [](Request const& request) { return request.held; });
    return held == m_out.cend() ? -1 : held - m_out.cbegin();
}

qint64 PollTurns::silentSince(Request const& request) const
{
    return std::max(request.sentAt, m_workFrom);
}

// The device has been silent on the request it works on for too long: it
// dropped it and works on the next.
void PollTurns::expire()
{
    qsizetype const first = firstHeld();
    if (first >= 0 && m_clock.elapsed() - silentSince(m_out.at(first)) >= hold()) {
        m_out[first].held = false;
        m_workFrom = m_clock.elapsed();
        next();
        return;
    }
    arm();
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
        m_expiry.stop();
        return;
    }
    qint64 const at = silentSince(m_out.at(first)) + hold();
    m_expiry.start(int(std::max<qint64>(0, at - m_clock.elapsed())));
}

// Nothing asked of the device that went away will be answered; the next
// one may answer otherwise.
void PollTurns::disconnected()
{
    QList<Poll*> polls = m_waiting;
    for (Request const& request : std::as_const(m_out)) {
        if (request.poll)
            polls.append(request.poll);
    }
    m_out.clear();
    m_waiting.clear();
    m_reads.clear();
    m_streamed.clear();
    m_times.clear();
    m_lastAnswer = -1;
    m_workFrom = -1;
    m_bytesAt = -1;
    m_bytesLate = false;
    m_heldUpFrom = -1;
    m_heldUpTo = -1;
    m_expiry.stop();
    m_watch.stop();
    for (Poll* const poll : std::as_const(polls)) {
        poll->m_heard = false;
        poll->end();
    }
}

} // namespace receiver::data::control
