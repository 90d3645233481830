#pragma once

#include "settings/ISettingValue.h"

namespace settings {

// The tab shown last on each page made of tabs.
class IPages
{
public:
    virtual ~IPages() = default;

    virtual ISettingValue<int>& menu() = 0;
    virtual ISettingValue<int>& receiverParams() = 0;
    virtual ISettingValue<int>& logfiles() = 0;
    virtual ISettingValue<int>& tools() = 0;
    virtual ISettingValue<int>& satellites() = 0;
};

} // namespace settings
