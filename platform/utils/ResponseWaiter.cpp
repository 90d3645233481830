#include "utils/ResponseWaiter.h"

namespace utils {

ResponseWaiter::ResponseWaiter(int timeout, std::uint8_t count)
    : m_timeout(timeout)
    , m_count(count == 0 ? 1 : count)
{
    m_timer.setInterval(m_timeout);
    m_timer.setSingleShot(false);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ResponseWaiter::tick);
    m_settle.setSingleShot(true);
    m_settle.setInterval(0);
    connect(&m_settle, &QTimer::timeout, this, &ResponseWaiter::settled);
}

void ResponseWaiter::reset()
{
    stop();
    m_timer.start();
}

void ResponseWaiter::stop()
{
    ++m_round;
    m_passed = 0;
    m_timer.stop();
    m_settle.stop();
    m_settling = false;
}

bool ResponseWaiter::isActive() const
{
    return m_timer.isActive() || m_settle.isActive() || m_settling;
}

void ResponseWaiter::tick()
{
    if (++m_passed < m_count)
        return;
    m_timer.stop();
    // A zero timer fires only in a later turn of the event loop, after the
    // ports have read what arrived during the stall (their reads queue the
    // parsed answers for delivery).
    m_settle.start();
}

void ResponseWaiter::settled()
{
    // Everything queued so far, answers read in the turn before included,
    // runs before this.
    m_settling = true;
    quint64 const round = m_round;
    QMetaObject::invokeMethod(
        this,
        [this, round] {
            if (round != m_round || !m_settling)
                return;
            m_settling = false;
            m_passed = 0;
            emit idle();
        },
        Qt::QueuedConnection);
}

} // namespace utils
