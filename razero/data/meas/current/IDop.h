#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::current {

// The dilutions of precision and the satellites in the solution, gathered
// from the GSA sentences of each period.
class IDop : public receiver::data::control::IMessage
{
public:
    virtual utils::data::control::IString const& sats() = 0;
    virtual utils::data::control::IString const& pdop() = 0;
    virtual utils::data::control::IString const& hdop() = 0;
    virtual utils::data::control::IString const& vdop() = 0;
};

} // namespace razero::data::meas::current
