#pragma once

#include "settings/ISettingValue.h"
#include <QString>

namespace settings {

// Settings of the program as a whole: the language of the user interface
// ("en", "ru") and the terminal-mode switch (a new connection skips the
// device search while it is on).
class ICommon
{
public:
    virtual ~ICommon() = default;

    virtual ISettingValue<QString>& language() = 0;
    virtual ISettingValue<bool>& terminalMode() = 0;
};

} // namespace settings
