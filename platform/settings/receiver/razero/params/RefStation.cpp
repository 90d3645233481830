/*
 * Keeps the section's open flag in a value of its own and hands the position a separate path,
 * "<group>/position", to store itself under.
 */
#include "settings/receiver/razero/params/RefStation.h"

namespace settings::receiver::razero::params {

RefStation::RefStation(Storage& storage, QString const& group)
    : expanded_(storage, group + QStringLiteral("/expanded"), false)
    , position_(storage, group + QStringLiteral("/position"))
{
}

ISettingValue<bool>& RefStation::expanded()
{
    return expanded_;
}

control::IPosition& RefStation::position()
{
    return position_;
}

} // namespace settings::receiver::razero::params
