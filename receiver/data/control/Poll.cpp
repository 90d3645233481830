#include "receiver/data/control/Poll.h"

#include "receiver/data/control/PollTurns.h"

namespace receiver::data::control {

Poll::Poll(receiver::Signals& hub, Answers answers, Send send)
    : m_turns(&PollTurns::of(hub))
    , m_answers(std::move(answers))
    , m_send(std::move(send))
{
}

Poll::Poll(receiver::Signals& hub, QByteArray const& id, Send send)
    : Poll(hub, [id](QByteArray const& prefix) { return prefix == id; }, std::move(send))
{
}

Poll::~Poll()
{
    m_queued = false;
    if (m_turns)
        m_turns->gone(*this);
}

void Poll::request()
{
    if (out() || m_queued || !m_turns)
        return;
    m_turns->ask(*this);
}

void Poll::stop()
{
    if (m_turns)
        m_turns->withdraw(*this);
}

void Poll::go()
{
    m_queued = false;
    // Marked first: an answer may come back before send() returns.
    m_out = true;
    m_send();
}

void Poll::end()
{
    m_out = false;
}

} // namespace receiver::data::control
