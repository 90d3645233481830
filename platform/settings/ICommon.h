#pragma once

#include "settings/ISettingValue.h"
#include <QString>

namespace settings {

// Settings of the program as a whole: the language of the user interface
// ("en", "ru").
class ICommon
{
public:
    virtual ~ICommon() = default;

    virtual ISettingValue<QString>& language() = 0;
};

} // namespace settings
