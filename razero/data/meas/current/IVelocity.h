#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The VTG sentence asked for periodically; msg() starts, stops and clears it.
class IVelocity
{
public:
    virtual ~IVelocity() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& azimuth() = 0;
    virtual utils::data::control::IString const& velocity() = 0;
};

} // namespace razero::data::meas::current
