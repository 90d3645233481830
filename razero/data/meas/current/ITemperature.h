#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The MTA sentence asked for periodically; msg() starts, stops and clears it.
class ITemperature
{
public:
    virtual ~ITemperature() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& air() = 0;
};

} // namespace razero::data::meas::current
