/*
 * Separates the users of the weather readings from the class that polls for them: msg() carries
 * the exchange, valid() judges its last outcome, and the rest are texts.
 */
#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::sensors {

// The weather sensor, read every two seconds through msg().
class IWeather
{
public:
    virtual ~IWeather() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    // Worth asking along with the texts: in Weather, silence clears the values but leaves the
    // labels.
    virtual bool valid() const = 0;
    virtual utils::data::control::IString const& temperature() const = 0;
    virtual utils::data::control::IString const& pressure() const = 0;
    virtual utils::data::control::IString const& relativeHumidity() const = 0;
    virtual utils::data::control::IString const& absoluteHumidity() const = 0;
    virtual utils::data::control::IString const& dewPoint() const = 0;
    virtual utils::data::control::IString const& mixingRatio() const = 0;
    virtual utils::data::control::IString const& absoluteHumidityPercentage() const = 0;
};

} // namespace razero::data::meas::sensors
