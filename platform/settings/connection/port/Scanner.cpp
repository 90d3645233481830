/*
 * Places the Bluetooth scanner options at "/bluetooth" below the given group and lends them out.
 */
#include "settings/connection/port/Scanner.h"

namespace settings::connection::port {

Scanner::Scanner(Storage& storage, QString const& group)
    : bluetooth_(storage, group + QStringLiteral("/bluetooth"))
{
}

scanner::IBluetooth& Scanner::bluetooth()
{
    return bluetooth_;
}

} // namespace settings::connection::port
