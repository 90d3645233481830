#pragma once

#include "settings/ISettingValue.h"

namespace settings::ui {

// The stored state of one collapsible section: true while it is open.
class IExpanded
{
public:
    virtual ~IExpanded() = default;

    virtual ISettingValue<bool>& expanded() = 0;
};

} // namespace settings::ui
