#pragma once

#include "settings/ISettingValue.h"

namespace settings::receiver::razero_modem {

// Whether each section of the modem parameters view is open.
class IParams
{
public:
    virtual ~IParams() = default;

    virtual ISettingValue<bool>& led() = 0;
    virtual ISettingValue<bool>& bluetooth() = 0;
    virtual ISettingValue<bool>& route() = 0;
    virtual ISettingValue<bool>& uhf() = 0;
    virtual ISettingValue<bool>& wlan() = 0;
};

} // namespace settings::receiver::razero_modem
