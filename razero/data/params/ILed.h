#pragma once

#include "receiver/data/control/ICombo.h"

namespace razero::data::params {

// The mode of the receiver's wireless LED.
class ILed
{
public:
    virtual ~ILed() = default;

    virtual receiver::data::control::ICombo& wireless() = 0;
};

} // namespace razero::data::params
