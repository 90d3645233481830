/*
 * Stores a position as three separate values, each under its own key: with the group "base", the
 * latitude is kept at "base/lat" and starts at 0.0.
 */
#include "settings/receiver/control/Position.h"

namespace settings::receiver::control {

Position::Position(Storage& storage, QString const& group)
    : lat_(storage, group + QStringLiteral("/lat"), 0.0)
    , lon_(storage, group + QStringLiteral("/lon"), 0.0)
    , alt_(storage, group + QStringLiteral("/alt"), 0.0)
{
}

ISettingValue<double>& Position::lat()
{
    return lat_;
}

ISettingValue<double>& Position::lon()
{
    return lon_;
}

ISettingValue<double>& Position::alt()
{
    return alt_;
}

} // namespace settings::receiver::control
