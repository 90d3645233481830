/*
 * Binds the message section's open flag, port and period to separate keys below the group.
 */
#include "settings/receiver/razero/params/Messages.h"

namespace settings::receiver::razero::params {

// The port is text and gets no explicit default, while the period starts as the text "1".
Messages::Messages(Storage& storage, QString const& group)
    : expanded_(storage, group + QStringLiteral("/expanded"), false)
    , port_(storage, group + QStringLiteral("/port"))
    , period_(storage, group + QStringLiteral("/period"), QStringLiteral("1"))
{
}

ISettingValue<bool>& Messages::expanded()
{
    return expanded_;
}

ISettingValue<QString>& Messages::port()
{
    return port_;
}

ISettingValue<QString>& Messages::period()
{
    return period_;
}

} // namespace settings::receiver::razero::params
