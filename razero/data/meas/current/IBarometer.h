#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The MMB sentence asked for periodically; msg() starts, stops and clears it.
class IBarometer
{
public:
    virtual ~IBarometer() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& pressure() = 0;
};

} // namespace razero::data::meas::current
