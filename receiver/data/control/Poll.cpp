/*
 * Hands each call to the PollTurns shared by the hub, which keeps the owner's state; once that
 * object is destroyed, calls do nothing and both queries return false.
 */
#include "receiver/data/control/Poll.h"

#include <utility>

namespace receiver::data::control {

Poll::Poll(receiver::Signals& hub, Answers answers, QByteArray line, Went went)
    : m_turns(&PollTurns::of(hub))
    , m_answers(std::move(answers))
    , m_line(std::move(line))
    , m_went(std::move(went))
{
}

Poll::Poll(receiver::Signals& hub, QByteArray const& id, QByteArray line, Went went)
    : Poll(hub, [id](QByteArray const& prefix) { return prefix == id; }, std::move(line), std::move(went))
{
}

Poll::~Poll()
{
    // True removes the owner even while its request is out, so no pointer to a destroyed Poll
    // stays behind.
    if (m_turns)
        m_turns->leave(*this, true);
}

void Poll::request()
{
    if (m_turns)
        m_turns->ask(*this);
}

bool Poll::out() const
{
    return m_turns && m_turns->part(*this) == PollTurns::Part::Out;
}

bool Poll::queued() const
{
    return m_turns && m_turns->part(*this) == PollTurns::Part::Waiting;
}

void Poll::stop()
{
    if (m_turns)
        m_turns->leave(*this, false);
}

} // namespace receiver::data::control
