#pragma once

#include "razero/data/meas/sensors/IMagnetic.h"
#include "razero/data/meas/sensors/IWeather.h"

namespace razero::data::meas {

// The sensors a receiver may carry.
class ISensors
{
public:
    virtual ~ISensors() = default;

    virtual sensors::IWeather& weather() = 0;
    virtual sensors::IMagnetic& magnetic() = 0;
};

} // namespace razero::data::meas
