#pragma once

#include "settings/ISettingValue.h"

namespace settings::receiver::control {

// A geographic position: latitude and longitude in decimal degrees,
// altitude in metres.
class IPosition
{
public:
    virtual ~IPosition() = default;

    virtual ISettingValue<double>& lat() = 0;
    virtual ISettingValue<double>& lon() = 0;
    virtual ISettingValue<double>& alt() = 0;
};

} // namespace settings::receiver::control
