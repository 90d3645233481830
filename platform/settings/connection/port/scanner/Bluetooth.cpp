/*
 * Keeps the one scan option below the given group; it counts as true while nothing is stored.
 */
#include "settings/connection/port/scanner/Bluetooth.h"

namespace settings::connection::port::scanner {

Bluetooth::Bluetooth(Storage& storage, QString const& group)
    : listMode_(storage, group + QStringLiteral("/listMode"), true)
{
}

ISettingValue<bool>& Bluetooth::listMode()
{
    return listMode_;
}

} // namespace settings::connection::port::scanner
