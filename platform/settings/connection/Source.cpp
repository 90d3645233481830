/*
 * Binds three connection kinds to keys below one group and lends them out by reference.
 */
#include "settings/connection/Source.h"

namespace settings::connection {

Source::Source(Storage& storage, QString const& group)
    : new_(storage, group + QStringLiteral("/new"), ISource::SerialPort)
    , last_(storage, group + QStringLiteral("/last"), ISource::SerialPort)
    , confirmed_(storage, group + QStringLiteral("/confirmed"), ISource::SerialPort)
{
}

ISettingValue<ISource::Source>& Source::newConnection()
{
    return new_;
}

ISettingValue<ISource::Source>& Source::lastConnection()
{
    return last_;
}

ISettingValue<ISource::Source>& Source::confirmedConnection()
{
    return confirmed_;
}

// Asks for the stored key instead of comparing values, since a last kind that was never set also
// reads as SerialPort.
bool Source::hasLastConnection() const
{
    return last_.stored();
}

} // namespace settings::connection
