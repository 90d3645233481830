#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The THS sentence asked for periodically; msg() starts, stops and clears it.
class IHeading
{
public:
    virtual ~IHeading() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& value() = 0;
};

} // namespace razero::data::meas::current
