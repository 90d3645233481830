#pragma once

#include "settings/ISettingValue.h"

namespace settings::model {

// Stores value and tells whether it changed.
template <typename T>
bool store(ISettingValue<T>& setting, T const& value)
{
    if (setting.value() == value)
        return false;
    setting.setValue(value);
    return true;
}

} // namespace settings::model
