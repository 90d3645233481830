#pragma once

#include "razero/data/meas/sensors/Readings.h"
#include "razero/data/meas/sensors/magnetic/Fields.h"

namespace razero::data::meas::sensors::magnetic {

// Heading, induction, acceleration and temperature: ten numbers.
class Response : public Readings<Head, IndX, IndY, IndZ, IndF, AccX, AccY, AccZ, AccF, Temp>
{
};

} // namespace razero::data::meas::sensors::magnetic
