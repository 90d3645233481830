#include "receiver/data/control/Poll.h"

#include "receiver/data/control/PollTurns.h"

namespace receiver::data::control {

Poll::Poll(receiver::Signals& hub, int timeout, Answers answers, Send send)
    : m_turns(&PollTurns::of(hub))
    , m_answers(std::move(answers))
    , m_send(std::move(send))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeout);
    connect(&m_deadline, &QTimer::timeout, this, [this] {
        if (m_turns)
            m_turns->timedOut(*this);
        else
            end();
    });
}

Poll::Poll(receiver::Signals& hub, int timeout, QByteArray const& id, Send send)
    : Poll(hub, timeout, [id](QByteArray const& prefix) { return prefix == id; }, std::move(send))
{
}

Poll::~Poll()
{
    m_deadline.stop();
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
    if (m_queued && m_turns)
        m_turns->withdraw(*this);
}

void Poll::go()
{
    m_queued = false;
    // Armed first: an answer may come back before send() returns.
    m_out = true;
    m_deadline.start();
    m_send();
}

void Poll::end()
{
    m_out = false;
    m_deadline.stop();
    m_queued = false;
}

} // namespace receiver::data::control
