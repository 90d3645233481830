/*
 * Builds the two measurement sections from stored settings and receiver data, and relays the
 * page's update, idle and clear to both.
 */
#include "razero/model/Meas.h"

namespace razero::model {

Meas::Meas(settings::receiver::razero::IMeas& settings, data::IMeas& data)
    : m_current(settings.current(), data.current())
    , m_sensors(settings.sensors(), data.sensors())
{
    // A section added later needs all three connections, or it would miss a signal the others get.
    connect(this, &Meas::update, &m_current, &meas::Current::update);
    connect(this, &Meas::update, &m_sensors, &meas::Sensors::update);
    connect(this, &Meas::idle, &m_current, &meas::Current::idle);
    connect(this, &Meas::idle, &m_sensors, &meas::Sensors::idle);
    connect(this, &Meas::clear, &m_current, &meas::Current::clear);
    connect(this, &Meas::clear, &m_sensors, &meas::Sensors::clear);
}

} // namespace razero::model
