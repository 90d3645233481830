/*
 * Gives the views one text object per weather quantity on top of the polling and validity of
 * Sensor. The properties are constant because the text objects stay the same; what changes is
 * their content, announced by the update signal of each text when the base refreshes.
 */
#pragma once

#include "razero/data/meas/sensors/IWeather.h"
#include "razero/model/meas/sensors/Sensor.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::sensors {

// The weather station: temperature, pressure, humidities, dew point and
// mixing ratio.
class Weather : public Sensor
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* temperature READ temperature CONSTANT)
    Q_PROPERTY(utils::model::control::String* pressure READ pressure CONSTANT)
    Q_PROPERTY(utils::model::control::String* relativeHumidity READ relativeHumidity CONSTANT)
    Q_PROPERTY(utils::model::control::String* absoluteHumidity READ absoluteHumidity CONSTANT)
    Q_PROPERTY(utils::model::control::String* dewPoint READ dewPoint CONSTANT)
    Q_PROPERTY(utils::model::control::String* mixingRatio READ mixingRatio CONSTANT)
    Q_PROPERTY(utils::model::control::String* absoluteHumidityPercentage READ absoluteHumidityPercentage CONSTANT)

public:
    // The base keeps a validity check that refers to data, so data must outlive this object.
    explicit Weather(data::meas::sensors::IWeather& data);

    // Points into this object, which keeps the ownership; the pointer is good only as long as the
    // object lives.
    utils::model::control::String* temperature() { return &m_temperature; }
    utils::model::control::String* pressure() { return &m_pressure; }
    utils::model::control::String* relativeHumidity() { return &m_relativeHumidity; }
    utils::model::control::String* absoluteHumidity() { return &m_absoluteHumidity; }
    utils::model::control::String* dewPoint() { return &m_dewPoint; }
    utils::model::control::String* mixingRatio() { return &m_mixingRatio; }
    utils::model::control::String* absoluteHumidityPercentage() { return &m_absoluteHumidityPercentage; }

private:
    // The base holds the addresses of these members. A text added here must also be passed to
    // show() in the constructor, or refresh() will not update it.
    utils::model::control::String m_temperature;
    utils::model::control::String m_pressure;
    utils::model::control::String m_relativeHumidity;
    utils::model::control::String m_absoluteHumidity;
    utils::model::control::String m_dewPoint;
    utils::model::control::String m_mixingRatio;
    utils::model::control::String m_absoluteHumidityPercentage;
};

} // namespace razero::model::meas::sensors
