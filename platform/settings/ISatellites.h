#pragma once

#include "settings/ISettingValue.h"
#include "utils/satellites/System.h"

namespace settings {

// Which satellite systems the user has shown.
class ISatellites
{
public:
    virtual ~ISatellites() = default;

    // A value outside the enumeration gets the one of System::Unknown.
    virtual ISettingValue<bool>& visible(utils::satellites::System system) = 0;
};

} // namespace settings
