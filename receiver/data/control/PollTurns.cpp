#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>
#include <utility>

namespace receiver::data::control {

PollTurns& PollTurns::of(receiver::Signals& hub)
{
    if (auto* const turns = hub.findChild<PollTurns*>(QString(), Qt::FindDirectChildrenOnly))
        return *turns;
    return *new PollTurns(hub);
}

PollTurns::PollTurns(receiver::Signals& hub)
    : QObject(&hub)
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

void PollTurns::sent(void const* owner, Answers answers)
{
    // What a read sends in its turn is that turn's request.
    if (m_going)
        return;
    append({nullptr, owner, std::move(answers), m_clock.elapsed(), true});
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
    if (taken() < limit) {
        take(poll);
        return;
    }
    poll.m_queued = true;
    m_waiting.append(&poll);
}

void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
    poll.m_queued = false;
}

void PollTurns::timedOut(Poll& poll)
{
    for (Request& request : m_out) {
        if (request.poll == &poll && request.held) {
            request.late = true;
            return;
        }
    }
    release(poll);
    poll.end();
    next();
    arm();
}

void PollTurns::gone(Poll& poll)
{
    m_waiting.removeOne(&poll);
    release(poll);
    next();
    arm();
}

void PollTurns::release(Poll& poll)
{
    for (Request& request : m_out) {
        if (request.poll == &poll) {
            request.poll = nullptr;
            request.held = false;
        }
    }
}

void PollTurns::unhold(Request& request)
{
    request.held = false;
    if (request.poll && request.late) {
        Poll* const poll = std::exchange(request.poll, nullptr);
        poll->end();
    }
}

void PollTurns::take(Poll& poll)
{
    append({&poll, &poll, poll.m_answers, m_clock.elapsed(), true});
    Poll const* const outer = std::exchange(m_going, &poll);
    poll.go();
    m_going = outer;
}

void PollTurns::append(Request request)
{
    // A sender's new request replaces its earlier ones that nobody waits
    // for: a device that stopped answering keeps one on record per sender.
    m_out.removeIf([&request](Request const& out) {
        return out.owner == request.owner && !out.poll && !out.held;
    });
    m_out.append(std::move(request));
    arm();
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
// it fits, and the requests before that one were passed over. These hold
// no place any more; a late answer still ends them.
void PollTurns::heard(QByteArray const&, QByteArray const& prefix)
{
    auto const found = std::find_if(m_out.cbegin(), m_out.cend(),
                                    [&prefix](Request const& request) { return request.answers(prefix); });
    if (found == m_out.cend())
        return;
    qsizetype const at = found - m_out.cbegin();
    Request const answered = m_out.takeAt(at);
    // Those nobody waits for any more are forgotten.
    for (qsizetype before = at - 1; before >= 0; --before) {
        unhold(m_out[before]);
        if (!m_out.at(before).poll)
            m_out.removeAt(before);
    }

    qint64 const now = m_clock.elapsed();
    // The device worked on it from when it went out, or from its previous
    // answer if that came later; a request only taken to be dropped meanwhile
    // says nothing of its time.
    qint64 const from = std::max(answered.sentAt, m_lastAnswer);
    // The bytes of the answer came with the last block read, unless that
    // was before the device could have answered.
    qint64 arrived = m_bytesAt >= from ? m_bytesAt : now;
    if (m_bytesLate) {
        arrived = std::max(from, m_bytesAt);
    } else {
        m_times.append(std::max<qint64>(0, arrived - from));
        if (m_times.size() > kept)
            m_times.removeFirst();
    }
    m_lastAnswer = arrived;
    m_workFrom = arrived;

    if (answered.poll)
        answered.poll->end();
    next();
    arm();
}

void PollTurns::next()
{
    while (taken() < limit && !m_waiting.isEmpty())
        take(*m_waiting.takeFirst());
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
        unhold(m_out[first]);
        m_workFrom = m_clock.elapsed();
        next();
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
    m_times.clear();
    m_lastAnswer = -1;
    m_workFrom = -1;
    m_bytesAt = -1;
    m_bytesLate = false;
    m_heldUpFrom = -1;
    m_heldUpTo = -1;
    m_expiry.stop();
    m_watch.stop();
    for (Poll* const poll : std::as_const(polls))
        poll->end();
}

} // namespace receiver::data::control
