#pragma once

#include "settings/ISettingValue.h"

namespace settings::terminal {

// Terminal options; bufferSize is the most characters the terminal keeps.
class IConfig
{
public:
    virtual ~IConfig() = default;

    virtual ISettingValue<bool>& autoSendRecentCommand() = 0;
    virtual ISettingValue<bool>& commandToUpperCase() = 0;
    virtual ISettingValue<int>& bufferSize() = 0;
};

} // namespace settings::terminal
