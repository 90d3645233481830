#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

#include <algorithm>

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
    connect(&hub, &receiver::Signals::responsed, this, &PollTurns::heard);
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

qint64 PollTurns::hold(qsizetype turn) const
{
    if (m_times.isEmpty())
        return unknown * (turn + 1);
    qint64 const longest = *std::max_element(m_times.cbegin(), m_times.cend());
    return std::max(floor, factor * longest * (turn + 1));
}

// The device works on a request from when it went out or, if the device
// was still busy then, from its previous answer.
qint64 PollTurns::since(Poll const& poll) const
{
    return std::max(poll.m_sentAt, m_lastAnswer);
}

void PollTurns::ask(Poll& poll)
{
    if (m_out.contains(&poll) || m_waiting.contains(&poll))
        return;
    if (m_turns.size() < limit) {
        take(poll);
        return;
    }
    // A read the device answers takes the turn of one it leaves unanswered.
    if (!m_unanswered.contains(&poll)) {
        auto const held = std::find_if(m_turns.cbegin(), m_turns.cend(),
                                       [this](Poll const* holder) { return m_unanswered.contains(holder); });
        if (held != m_turns.cend()) {
            m_turns.removeAt(held - m_turns.cbegin());
            take(poll);
            return;
        }
    }
    queue(poll);
}

void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
    poll.m_queued = false;
}

void PollTurns::timedOut(Poll& poll)
{
    m_out.removeOne(&poll);
    if (m_turns.removeOne(&poll))
        next();
    arm();
}

void PollTurns::gone(Poll& poll)
{
    m_out.removeOne(&poll);
    m_waiting.removeOne(&poll);
    m_unanswered.remove(&poll);
    if (m_turns.removeOne(&poll))
        next();
    arm();
}

void PollTurns::take(Poll& poll)
{
    m_turns.append(&poll);
    m_out.append(&poll);
    poll.m_sentAt = m_clock.elapsed();
    arm();
    poll.go();
}

void PollTurns::queue(Poll& poll)
{
    poll.m_queued = true;
    if (m_unanswered.contains(&poll)) {
        m_waiting.append(&poll);
        return;
    }
    auto const behind = std::find_if(m_waiting.cbegin(), m_waiting.cend(),
                                     [this](Poll const* waiting) { return m_unanswered.contains(waiting); });
    m_waiting.insert(behind - m_waiting.cbegin(), &poll);
}

// The first request out that the answer is for: a device answers in order.
void PollTurns::heard(QByteArray const&, QByteArray const& prefix)
{
    auto const poll = std::find_if(m_out.cbegin(), m_out.cend(),
                                   [&prefix](Poll const* out) { return out->m_answers(prefix); });
    if (poll != m_out.cend())
        answered(**poll);
}

void PollTurns::answered(Poll& poll)
{
    qint64 const now = m_clock.elapsed();
    m_times.append(now - since(poll));
    if (m_times.size() > kept)
        m_times.removeFirst();
    m_lastAnswer = now;
    m_out.removeOne(&poll);
    m_turns.removeOne(&poll);
    m_unanswered.remove(&poll);
    poll.end();
    next();
    arm();
}

void PollTurns::next()
{
    while (m_turns.size() < limit && !m_waiting.isEmpty())
        take(*m_waiting.takeFirst());
}

// Requests past their bound give their turns back.
void PollTurns::expire()
{
    qint64 const now = m_clock.elapsed();
    for (qsizetype turn = 0; turn < m_turns.size();) {
        Poll* const poll = m_turns.at(turn);
        if (now - since(*poll) >= hold(turn)) {
            m_turns.removeAt(turn);
            m_unanswered.insert(poll);
        } else {
            ++turn;
        }
    }
    next();
    arm();
}

void PollTurns::arm()
{
    qint64 soonest = -1;
    for (qsizetype turn = 0; turn < m_turns.size(); ++turn) {
        qint64 const at = since(*m_turns.at(turn)) + hold(turn);
        soonest = soonest < 0 ? at : std::min(soonest, at);
    }
    if (soonest < 0) {
        m_expiry.stop();
        return;
    }
    m_expiry.start(int(std::max<qint64>(0, soonest - m_clock.elapsed())));
}

// Nothing asked of the device that went away will be answered; the next
// one may answer otherwise.
void PollTurns::disconnected()
{
    QList<Poll*> const polls = m_out + m_waiting;
    m_turns.clear();
    m_out.clear();
    m_waiting.clear();
    m_unanswered.clear();
    m_times.clear();
    m_lastAnswer = -1;
    m_expiry.stop();
    for (Poll* const poll : polls)
        poll->end();
}

} // namespace receiver::data::control
