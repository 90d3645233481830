/*
 * Binds the position upload switch and its interval to keys below the group; the default 2 is a
 * choice number, not a count of seconds.
 */
#include "settings/receiver/tools/ntrip/client/Nmea.h"

namespace settings::receiver::tools::ntrip::client {

Nmea::Nmea(Storage& storage, QString const& group)
    : enable_(storage, group + QStringLiteral("/enable"), false)
    , period_(storage, group + QStringLiteral("/period"), 2)
{
}

ISettingValue<bool>& Nmea::enable()
{
    return enable_;
}

ISettingValue<int>& Nmea::period()
{
    return period_;
}

} // namespace settings::receiver::tools::ntrip::client
