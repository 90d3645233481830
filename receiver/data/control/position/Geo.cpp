/*
 * Keeps one angle in two forms in step: update() splits signed decimal degrees into parts, while
 * the part setters store one part and rebuild the decimal value through recompute(). The parts
 * hold magnitudes only, so the hemisphere lives solely in the sign of m_decDeg, which recompute()
 * reads before it overwrites the value.
 */
#include "receiver/data/control/position/Geo.h"

#include <cmath>

namespace receiver::data::control::position {

void Geo::update(double value)
{
    if (!std::isfinite(value) || std::fabs(value) - maxBound() > eps) {
        m_error = 1;
        return;
    }
    // The sign is dropped for the split: -37.5125 gives 37 degrees, r = 0.5125, 30 whole minutes
    // out of 30.75, and 45 seconds.
    double const a = std::fabs(value);
    m_decDeg = value;
    m_deg = static_cast<int>(std::trunc(a));
    double const r = a - m_deg;
    m_min = static_cast<int>(std::trunc(r * 60.0));
    m_sec = (r - m_min / 60.0) * 3600.0;
    m_error = 0;
}

double Geo::decDeg() const
{
    return m_decDeg;
}

int Geo::deg() const
{
    return m_deg;
}

int Geo::min() const
{
    return m_min;
}

double Geo::sec() const
{
    return m_sec;
}

void Geo::setDeg(int value)
{
    if (value < 0 || value > maxBound()) {
        m_error = 2;
        return;
    }
    m_deg = value;
    // At the bound no minutes or seconds may remain, or the sum would pass it: 90 degrees with 30
    // minutes left over would become 90.5.
    if (value == maxBound()) {
        m_min = 0;
        m_sec = 0.0;
    }
    recompute();
    m_error = 0;
}

void Geo::setMin(int value)
{
    if (value < 0 || value > 59) {
        m_error = 3;
        return;
    }
    if (value != 0 && m_deg == maxBound()) {
        m_error = 1;
        return;
    }
    m_min = value;
    recompute();
    m_error = 0;
}

void Geo::setSec(double value)
{
    if (!std::isfinite(value)) {
        m_error = 1;
        return;
    }
    if (value < 0.0 || value >= 60.0) {
        m_error = 4;
        return;
    }
    if (m_deg == maxBound() && value > eps) {
        m_error = 1;
        return;
    }
    m_sec = value;
    recompute();
    m_error = 0;
}

bool Geo::ne() const
{
    return m_decDeg >= 0.0;
}

void Geo::setHemi(bool ne)
{
    if ((ne && m_decDeg < 0.0) || (!ne && m_decDeg > 0.0))
        m_decDeg = -m_decDeg;
    m_error = 0;
}

bool Geo::noError() const
{
    return m_error == 0;
}

int Geo::error() const
{
    return m_error;
}

void Geo::recompute()
{
    double const v = m_deg + m_min / 60.0 + m_sec / 3600.0;
    m_decDeg = m_decDeg >= 0.0 ? v : -v;
}

} // namespace receiver::data::control::position
