/*
 * Binds the weather data to the generic sensor: the base gets the message and the validity check,
 * and each text gets its own source.
 */
#include "razero/model/meas/sensors/Weather.h"

namespace razero::model::meas::sensors {

Weather::Weather(data::meas::sensors::IWeather& data)
    : Sensor(data.msg(), [&data] { return data.valid(); })
    , m_temperature(data.temperature())
    , m_pressure(data.pressure())
    , m_relativeHumidity(data.relativeHumidity())
    , m_absoluteHumidity(data.absoluteHumidity())
    , m_dewPoint(data.dewPoint())
    , m_mixingRatio(data.mixingRatio())
    , m_absoluteHumidityPercentage(data.absoluteHumidityPercentage())
{
    // Called in the body, once the members exist; the order given is the order of updating.
    show({&m_temperature, &m_pressure, &m_relativeHumidity, &m_absoluteHumidity, &m_dewPoint, &m_mixingRatio,
          &m_absoluteHumidityPercentage});
}

} // namespace razero::model::meas::sensors
