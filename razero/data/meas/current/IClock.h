#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The ZDA sentence asked for periodically; msg() starts, stops and clears it.
class IClock
{
public:
    virtual ~IClock() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& time() = 0;
    virtual utils::data::control::IString const& date() = 0;
};

} // namespace razero::data::meas::current
