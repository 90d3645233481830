#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The GGA sentence asked for periodically; msg() starts, stops and clears it.
class IPosition
{
public:
    virtual ~IPosition() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    virtual utils::data::control::IString const& lat() = 0;
    virtual utils::data::control::IString const& lon() = 0;
    virtual utils::data::control::IString const& height() = 0;
    virtual utils::data::control::IString const& solution() = 0;
    virtual utils::data::control::IString const& age() = 0;
    virtual utils::data::control::IString const& refId() = 0;
};

} // namespace razero::data::meas::current
