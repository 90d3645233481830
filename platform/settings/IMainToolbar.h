#pragma once

#include "settings/ISettingValue.h"
#include "settings/Enums.h"

namespace settings {

// The main tool bar: the page shown.
class IMainToolbar
{
public:
    virtual ~IMainToolbar() = default;

    using LastActivePage = Enums::LastActivePage;

    virtual ISettingValue<LastActivePage>& lastActivePage() = 0;
};

} // namespace settings
