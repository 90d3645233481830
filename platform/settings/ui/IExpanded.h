#pragma once

#include "settings/ISettingValue.h"

namespace settings::ui {

// Whether a collapsible section is open, kept across runs.
class IExpanded
{
public:
    virtual ~IExpanded() = default;

    virtual ISettingValue<bool>& expanded() = 0;
};

} // namespace settings::ui
