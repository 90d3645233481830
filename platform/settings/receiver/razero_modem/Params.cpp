/*
 * Stores one open flag for each modem section and returns it directly as a boolean setting.
 */
#include "settings/receiver/razero_modem/Params.h"

namespace settings::receiver::razero_modem {

// The keys spell out "/expanded" because these are plain values; ui::Expanded would add that
// suffix itself. With group "modem", the first key is "modem/led/expanded".
Params::Params(Storage& storage, QString const& group)
    : led_(storage, group + QStringLiteral("/led/expanded"), false)
    , bluetooth_(storage, group + QStringLiteral("/bluetooth/expanded"), false)
    , route_(storage, group + QStringLiteral("/route/expanded"), false)
    , uhf_(storage, group + QStringLiteral("/uhf/expanded"), false)
    , wlan_(storage, group + QStringLiteral("/wlan/expanded"), false)
{
}

ISettingValue<bool>& Params::led()
{
    return led_;
}

ISettingValue<bool>& Params::bluetooth()
{
    return bluetooth_;
}

ISettingValue<bool>& Params::route()
{
    return route_;
}

ISettingValue<bool>& Params::uhf()
{
    return uhf_;
}

ISettingValue<bool>& Params::wlan()
{
    return wlan_;
}

} // namespace settings::receiver::razero_modem
