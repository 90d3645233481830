#include "receiver/data/control/Poll.h"

#include "receiver/data/control/PollTurns.h"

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
    if (m_turns)
        m_turns->gone(*this);
}

void Poll::request()
{
    if (m_turns)
        m_turns->ask(*this);
}

void Poll::stop()
{
    if (m_turns)
        m_turns->withdraw(*this);
}

} // namespace receiver::data::control
