/*
 * Detects a blocked event loop by timing the gap between timer ticks on the supplied clock.
 */
#include "receiver/data/control/HoldUps.h"

#include <algorithm>
#include <utility>

namespace receiver::data::control {

HoldUps::HoldUps(std::function<qint64()> clock)
    : m_clock(std::move(clock))
{
    m_timer.setInterval(int(watch));
    m_timer.callOnTimeout([this] {
        qint64 const at = m_clock();
        // Last tick at 1000, this one at 1500: 500 exceeds 200, so m_waitedUntil becomes 2000 and
        // m_longest at least 500.
        if (at - m_tickAt > 2 * watch) {
            // A shorter hold-up after a long one leaves the long one's wait.
            m_waitedUntil = std::max(m_waitedUntil, 2 * at - m_tickAt);
            m_longest = std::max(m_longest, at - m_tickAt);
        }
        m_tickAt = at;
    });
}

void HoldUps::watching(bool on)
{
    if (!on) {
        m_timer.stop();
    } else if (!m_timer.isActive()) {
        // Without this, time spent unwatched would count as a hold-up.
        m_tickAt = m_clock();
        m_timer.start();
    }
}

bool HoldUps::now(qint64 at) const
{
    // The first test catches a hold-up whose late tick has not run yet.
    return m_timer.isActive() && (at - m_tickAt > 2 * watch || at <= m_waitedUntil);
}

qint64 HoldUps::grace(qint64 at) const
{
    return now(at) ? std::max(m_longest, at - m_tickAt) : 0;
}

} // namespace receiver::data::control
