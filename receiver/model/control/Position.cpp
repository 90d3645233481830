/*
 * Keeps data object, settings and view in step: setAlt() carries a height from the view into both
 * others, and dataUpdated() stores the height of a fix and tells the two coordinates to refresh
 * themselves.
 */
#include "receiver/model/control/Position.h"

namespace receiver::model::control {

position::Geo* Position::lat()
{
    return &m_lat;
}

position::Geo* Position::lon()
{
    return &m_lon;
}

double Position::alt() const
{
    return m_data.alt();
}

void Position::setAlt(double value)
{
    m_stored.alt().setValue(value);
    m_data.setAlt(value);
    emit altChanged();
}

void Position::dataUpdated()
{
    emit m_lat.update();
    emit m_lon.update();
    m_stored.alt().setValue(m_data.alt());
    emit altChanged();
}

void Position::timeoutOccured()
{
    emit interruptedByTimeout();
}

} // namespace receiver::model::control
