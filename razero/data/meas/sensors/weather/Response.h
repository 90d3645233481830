#pragma once

#include "razero/data/meas/sensors/Readings.h"
#include "razero/data/meas/sensors/weather/Fields.h"

namespace razero::data::meas::sensors::weather {

// Temperature, pressure, humidities, dew point and mixing ratio: seven numbers.
class Response : public Readings<Temp, Pres, RelHum, AbsHum, DewPoint, MixRatio, AbsHumPerc>
{
};

} // namespace razero::data::meas::sensors::weather
