/*
 * Gives access to the modem's analogue readings as text; there are no setters, so they never
 * become pending edits through this interface.
 */
#pragma once

#include "utils/data/control/IString.h"

namespace razero_modem::data {

// The modem's analogue readings, read-only.
class IAdc
{
public:
    virtual ~IAdc() = default;

    virtual utils::data::control::IString& rssi() = 0;
    virtual utils::data::control::IString& ant() = 0;
    virtual utils::data::control::IString& pwr() = 0;
    // The underscore is there because a C++ name can not begin with a digit.
    virtual utils::data::control::IString& _8v4() = 0;
};

} // namespace razero_modem::data
