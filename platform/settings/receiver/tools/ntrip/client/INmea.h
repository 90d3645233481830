#pragma once

#include "settings/ISettingValue.h"

namespace settings::receiver::tools::ntrip::client {

// Whether the receiver position is sent to the caster, and how often
// (0 once, 1 every second, 2 every 5 seconds).
class INmea
{
public:
    virtual ~INmea() = default;

    virtual ISettingValue<bool>& enable() = 0;
    virtual ISettingValue<int>& period() = 0;
};

} // namespace settings::receiver::tools::ntrip::client
