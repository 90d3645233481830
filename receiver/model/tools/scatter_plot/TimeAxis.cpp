/*
 * Keeps the time span of a graph and its length in minutes. The first time sets both bounds; later
 * ones move only the upper bound.
 */
#include "receiver/model/tools/scatter_plot/TimeAxis.h"

namespace receiver::model::tools::scatter_plot {

TimeAxis::TimeAxis()
{
    connect(this, &TimeAxis::maxChanged, this, &TimeAxis::updateDuration);
}

void TimeAxis::updateDuration()
{
    if (!m_min || !m_max)
        return;
    // Whole minutes: 119 seconds give 1.
    m_duration = (m_max->toSecsSinceEpoch() - m_min->toSecsSinceEpoch()) / 60;
    emit durationChanged();
}

void TimeAxis::setBounds(QDateTime const& time)
{
    if (!m_min) {
        m_min = time;
        emit minChanged();
    }
    if (!m_max) {
        m_max = m_min->addSecs(step);
        emit maxChanged();
    }
    // With max at 60 s, a point at 59 changes nothing and one at 60 moves max to 120.
    if (time.toSecsSinceEpoch() < m_max->toSecsSinceEpoch())
        return;
    m_max = time.addSecs(step);
    if (m_max->toSecsSinceEpoch() - m_min->toSecsSinceEpoch() > limit)
        emit interruptByTime();
    else
        emit maxChanged();
}

void TimeAxis::clear()
{
    m_min.reset();
    emit minChanged();
    m_max.reset();
    emit maxChanged();
    // With the bounds unset updateDuration() returns early, so the reset is done here.
    m_duration = 0;
    emit durationChanged();
}

} // namespace receiver::model::tools::scatter_plot
