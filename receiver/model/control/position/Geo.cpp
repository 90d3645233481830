/*
 * Passes the fields of one coordinate through to a shared data object and saves it as decimal
 * degrees. Each setter changes the coordinate, stores it and only then signals, so that a view
 * reads back what the coordinate holds and not what was typed.
 */
#include "receiver/model/control/position/Geo.h"

#include <limits>

namespace receiver::model::control::position {

namespace {

// A count from QML as the int the coordinate takes; values beyond int stay
// out of range instead of wrapping into it.
int toInt(qsizetype value)
{
    // With a 64-bit qsizetype and a 32-bit int, 3000000000 becomes 2147483647; a plain cast would
    // give -1294967296.
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace

qsizetype Geo::degree() const
{
    return m_geo.deg();
}

qsizetype Geo::minute() const
{
    return m_geo.min();
}

double Geo::second() const
{
    return m_geo.sec();
}

Direction* Geo::direction()
{
    return &m_direction;
}

void Geo::setDegree(qsizetype value)
{
    m_geo.setDeg(toInt(value));
    store();
    emit degreeChanged();
    emit minuteChanged();
    emit secondChanged();
}

void Geo::setMinute(qsizetype value)
{
    m_geo.setMin(toInt(value));
    store();
    emit minuteChanged();
}

void Geo::setSecond(double value)
{
    m_geo.setSec(value);
    store();
    emit secondChanged();
}

void Geo::onUpdate()
{
    emit degreeChanged();
    emit minuteChanged();
    emit secondChanged();
    // The hemisphere has its own model, so it is told to refresh through its own signal.
    emit m_direction.update();
    store();
}

void Geo::store()
{
    if (m_geo.noError())
        m_stored.setValue(m_geo.decDeg());
}

} // namespace receiver::model::control::position
