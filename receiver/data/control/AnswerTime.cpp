#include "receiver/data/control/AnswerTime.h"

#include <algorithm>
#include <cstdlib>

namespace receiver::data::control {

void AnswerTime::learn(qint64 time)
{
    m_backoff = 0;
    ++m_samples;
    if (!known()) {
        m_smoothed = time;
        m_variation = time / 2;
        m_longest = time;
        return;
    }
    m_variation = (3 * m_variation + std::abs(m_smoothed - time)) / 4;
    m_smoothed = (7 * m_smoothed + time) / 8;
    // The longest lately: one slow answer (a start-up, a busy spell) is
    // forgotten an eighth an answer as the device answers in its time again.
    m_longest = std::max(time, m_longest - std::max<qint64>(0, m_longest - m_smoothed) / 8);
}

qint64 AnswerTime::hold() const
{
    qint64 const learned = known() ? std::max(floor, m_smoothed + margin(8)) : unknown;
    return std::min(learned << std::min(m_backoff, 8), std::max(learned, quietest));
}

qint64 AnswerTime::pace() const
{
    return known() ? std::max(floor / 2, m_smoothed + margin(4)) : unknown;
}

bool AnswerTime::own(qint64 time, qint64 older) const
{
    // A steady device's times are known from its first answers; a device
    // whose times vary as much as they are long, from `told` of them.
    if (!known() || (m_samples < told && 4 * m_variation > m_smoothed))
        return time >= 0 && time <= quietest && older > quietest;
    // A usual time: within its variation of the smoothed time (at least a
    // quarter of it, or a tenth of the floor, above).
    return time >= m_smoothed - 4 * m_variation && time <= m_smoothed + std::max(margin(2), floor / 10) && older > 2 * m_longest;
}

qint64 AnswerTime::margin(qint64 eighths) const
{
    return std::max(4 * m_variation, m_smoothed * eighths / 8);
}

} // namespace receiver::data::control
