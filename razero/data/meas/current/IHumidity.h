#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The MHU sentence asked for periodically; msg() starts, stops and clears it.
class IHumidity
{
public:
    virtual ~IHumidity() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& relative() = 0;
};

} // namespace razero::data::meas::current
