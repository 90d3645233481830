/*
 * Builds the weather and magnetic parts on one shared hub and hands them out by reference for as
 * long as the Sensors object lives.
 */
#include "razero/data/meas/Sensors.h"

#include "razero/data/meas/sensors/Magnetic.h"
#include "razero/data/meas/sensors/Weather.h"

namespace razero::data::meas {

Sensors::Sensors(receiver::Signals& hub)
    : m_weather(std::make_unique<sensors::Weather>(hub))
    , m_magnetic(std::make_unique<sensors::Magnetic>(hub))
{
}

Sensors::~Sensors() = default;

sensors::IWeather& Sensors::weather()
{
    return *m_weather;
}

sensors::IMagnetic& Sensors::magnetic()
{
    return *m_magnetic;
}

} // namespace razero::data::meas
