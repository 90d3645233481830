#include "receiver/data/control/PollTurns.h"

#include "receiver/Signals.h"
#include "receiver/data/control/Poll.h"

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
    connect(&hub, &receiver::Signals::disconnected, this, &PollTurns::disconnected);
}

void PollTurns::ask(Poll& poll)
{
    if (m_out.contains(&poll) || m_waiting.contains(&poll))
        return;
    if (m_out.size() < limit) {
        m_out.append(&poll);
        poll.go();
        return;
    }
    poll.m_queued = true;
    m_waiting.append(&poll);
}

void PollTurns::release(Poll& poll)
{
    bool const wasOut = m_out.removeOne(&poll);
    m_waiting.removeOne(&poll);
    if (wasOut)
        next();
}

void PollTurns::withdraw(Poll& poll)
{
    m_waiting.removeOne(&poll);
}

void PollTurns::next()
{
    while (m_out.size() < limit && !m_waiting.isEmpty()) {
        Poll* const poll = m_waiting.takeFirst();
        m_out.append(poll);
        poll->go();
    }
}

// Nothing asked of the device that went away will be answered.
void PollTurns::disconnected()
{
    QList<Poll*> const polls = m_out + m_waiting;
    m_out.clear();
    m_waiting.clear();
    for (Poll* const poll : polls)
        poll->drop();
}

} // namespace receiver::data::control
