/*
 * Counts timer ticks up to a limit; the signals start, startEx and abort serve as commands,
 * connected in the constructor.
 */
#include "model/ReconnectWaiter.h"

namespace model {

namespace {

constexpr int stepMs = 1000;

} // namespace

ReconnectWaiter::ReconnectWaiter()
{
    m_timer.setInterval(stepMs);
    connect(this, &ReconnectWaiter::start, &m_timer, qOverload<>(&QTimer::start));
    connect(this, &ReconnectWaiter::abort, this, &ReconnectWaiter::stop);
    connect(this, &ReconnectWaiter::startEx, this, [this](uint16_t maxSteps) {
        m_maxSteps = maxSteps;
        m_timer.start();
    });
    connect(&m_timer, &QTimer::timeout, this, &ReconnectWaiter::tick);
}

void ReconnectWaiter::stop()
{
    if (!m_timer.isActive())
        return;
    m_timer.stop();
    m_step = 0;
}

void ReconnectWaiter::tick()
{
    ++m_step;
    // With 6 steps, ticks 1 to 5 announce 5 down to 1 seconds and tick 6 finishes. A limit of 0 or
    // 1 finishes at the first tick.
    if (m_step < m_maxSteps) {
        emit steped(tr("Reconnect in %1s ...").arg(m_maxSteps - m_step));
        return;
    }
    emit finished();
    // The handler of finished() usually aborted the count already.
    stop();
}

} // namespace model
