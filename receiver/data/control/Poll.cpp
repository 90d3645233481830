#include "receiver/data/control/Poll.h"

#include "receiver/data/control/PollTurns.h"

namespace receiver::data::control {

Poll::Poll(receiver::Signals& hub, int timeout, Send send)
    : m_turns(&PollTurns::of(hub))
    , m_send(std::move(send))
{
    m_deadline.setSingleShot(true);
    m_deadline.setInterval(timeout);
    connect(&m_deadline, &QTimer::timeout, this, &Poll::timedOut);
}

Poll::~Poll()
{
    m_deadline.stop();
    m_queued = false;
    if (m_turns)
        m_turns->release(*this);
}

void Poll::request()
{
    if (out() || m_queued || !m_turns)
        return;
    if (m_unanswered) {
        go();
        return;
    }
    m_turns->ask(*this);
}

void Poll::answered()
{
    if (!out())
        return;
    m_deadline.stop();
    m_unanswered = false;
    if (m_turns)
        m_turns->release(*this);
}

void Poll::stop()
{
    if (!m_queued)
        return;
    m_queued = false;
    if (m_turns)
        m_turns->withdraw(*this);
}

void Poll::go()
{
    m_queued = false;
    // Armed first: an answer may come back before send() returns.
    m_deadline.start();
    m_send();
}

void Poll::drop()
{
    m_deadline.stop();
    m_queued = false;
    m_unanswered = false;
}

void Poll::timedOut()
{
    m_unanswered = true;
    if (m_turns)
        m_turns->release(*this);
}

} // namespace receiver::data::control
