#pragma once

#include "razero/data/meas/ICurrent.h"
#include "razero/data/meas/ISensors.h"

namespace razero::data {

// The measurements of the receiver and its sensors.
class IMeas
{
public:
    virtual ~IMeas() = default;

    virtual meas::ICurrent& current() = 0;
    virtual meas::ISensors& sensors() = 0;
};

} // namespace razero::data
