/*
 * Binds the connection details and choices of the NTRIP client to keys below one group. Each
 * accessor returns the setting itself, so callers read and write through it without this class
 * taking part.
 */
#include "settings/receiver/tools/ntrip/Client.h"

namespace settings::receiver::tools::ntrip {

// The integer defaults are choice numbers, as listed at IClient: version 1 stands for "2.0".
// Renumbering the choices would change the meaning of settings already stored.
Client::Client(Storage& storage, QString const& group)
    : expanded_(storage, group + QStringLiteral("/expanded"), false)
    , host_(storage, group + QStringLiteral("/host"))
    , port_(storage, group + QStringLiteral("/port"), 2101)
    , login_(storage, group + QStringLiteral("/login"))
    , password_(storage, group + QStringLiteral("/password"))
    , mountPoint_(storage, group + QStringLiteral("/mountPoint"))
    , nmea_(storage, group + QStringLiteral("/nmea"))
    , version_(storage, group + QStringLiteral("/version"), 1)
    , dataFormat_(storage, group + QStringLiteral("/dataFormat"), 0)
    , receiver_(storage, group + QStringLiteral("/receiver"), 0)
    , recents_(storage, group + QStringLiteral("/recents"))
{
}

ISettingValue<bool>& Client::expanded()
{
    return expanded_;
}

ISettingValue<QString>& Client::host()
{
    return host_;
}

ISettingValue<int>& Client::port()
{
    return port_;
}

ISettingValue<QString>& Client::login()
{
    return login_;
}

ISettingValue<QString>& Client::password()
{
    return password_;
}

ISettingValue<QString>& Client::mountPoint()
{
    return mountPoint_;
}

// A subgroup and not a single value: its switch is stored under "<group>/nmea/enable".
client::INmea& Client::nmea()
{
    return nmea_;
}

ISettingValue<int>& Client::version()
{
    return version_;
}

ISettingValue<int>& Client::dataFormat()
{
    return dataFormat_;
}

ISettingValue<int>& Client::receiver()
{
    return receiver_;
}

// A plain list: this class neither removes duplicates nor limits its length.
ISettingValue<QStringList>& Client::recents()
{
    return recents_;
}

} // namespace settings::receiver::tools::ntrip
