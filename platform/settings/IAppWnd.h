#pragma once

#include "settings/ISettingValue.h"

namespace settings {

// The geometry of the main window in landscape orientation; x and y of -1
// mean no stored position.
class IAppWnd
{
public:
    virtual ~IAppWnd() = default;

    virtual ISettingValue<int>& x() = 0;
    virtual ISettingValue<int>& y() = 0;
    virtual ISettingValue<int>& width() = 0;
    virtual ISettingValue<int>& height() = 0;
    // Restores the default geometry.
    virtual void reset() = 0;
};

} // namespace settings
