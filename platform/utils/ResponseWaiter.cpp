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
}

void ResponseWaiter::reset()
{
    m_passed = 0;
    m_timer.start();
}

void ResponseWaiter::stop()
{
    m_passed = 0;
    m_timer.stop();
}

bool ResponseWaiter::isActive() const
{
    return m_timer.isActive();
}

void ResponseWaiter::tick()
{
    if (++m_passed < m_count)
        return;
    stop();
    emit idle();
}

} // namespace utils
