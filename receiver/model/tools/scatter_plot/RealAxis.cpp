/*
 * Tracks the smallest and largest value given since the last unset().
 */
#include "receiver/model/tools/scatter_plot/RealAxis.h"

namespace receiver::model::tools::scatter_plot {

void RealAxis::setBounds(double value)
{
    if (!m_min || value < *m_min) {
        m_min = value;
        emit minChanged();
    }
    // Not an else: the first value sets both bounds.
    if (!m_max || value > *m_max) {
        m_max = value;
        emit maxChanged();
    }
}

void RealAxis::unset()
{
    m_min.reset();
    emit minChanged();
    m_max.reset();
    emit maxChanged();
}

} // namespace receiver::model::tools::scatter_plot
