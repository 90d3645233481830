/*
 * Measures distances and azimuth from a starting point, copying the results out of the data object
 * whenever it reports new data. An error sets the numbers to zero but leaves the run active, so a
 * later update can start the messages again.
 */
#include "receiver/model/tools/dist_to_last/Process.h"

#include <cmath>

namespace receiver::model::tools::dist_to_last {

Process::~Process()
{
    m_process.msg().attachObserver(nullptr);
}

qsizetype Process::wholeDegrees(double azimuth)
{
    // Converting NaN to an integer is undefined in C++, so it is caught before the cast.
    if (std::isnan(azimuth))
        return 0;
    // Negative angles get one full turn: -90 becomes 270, while -0.3 becomes 359.7 and is shown as
    // 360.
    if (azimuth < 0)
        azimuth += 360;
    return static_cast<qsizetype>(std::round(azimuth));
}

void Process::onStart(dec_deg_t lat, dec_deg_t lon, double alt)
{
    emit solutionChanged();
    // The new point first, so that the first values shown are measured
    // against it and not against the previous one.
    m_process.setInitCoord(lat, lon, alt);
    refresh();
    setActive(true);
    m_process.msg().start();
}

void Process::refresh()
{
    auto const params = m_process.params();
    m_dist2d = params.dist2d;
    m_dist3d = params.dist3d;
    m_azimuth = wholeDegrees(params.azimuth);
    emit dist2dChanged();
    emit dist3dChanged();
    emit azimuthChanged();
}

void Process::setActive(bool value)
{
    m_active = value;
    emit activeChanged();
}

void Process::dataUpdated()
{
    emit solutionChanged();
    refresh();
}

void Process::errorOccured()
{
    m_dist2d = 0;
    m_dist3d = 0;
    m_azimuth = 0;
    emit dist2dChanged();
    emit dist3dChanged();
    emit azimuthChanged();
    emit solutionChanged();
    emit interruptedByTimeout();
}

} // namespace receiver::model::tools::dist_to_last
