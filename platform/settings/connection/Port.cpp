/*
 * Spreads one settings group over six members, each built on a subgroup of its own, so equal key
 * names inside two members do not meet. The accessors lend out references that live as long as the
 * Port. Changing a suffix would leave values already stored unread.
 */
#include "settings/connection/Port.h"

namespace settings::connection {

Port::Port(Storage& storage, QString const& group)
    : bluetooth_(storage, group + QStringLiteral("/bluetooth"))
    , network_(storage, group + QStringLiteral("/network"))
    , proxy_(storage, group + QStringLiteral("/proxy"))
    , serialPort_(storage, group + QStringLiteral("/serialPort"))
    , recent_(storage, group + QStringLiteral("/recent"))
    , scanner_(storage, group + QStringLiteral("/scanner"))
{
}

port::IStartModes<port::IBluetooth>& Port::bluetooth()
{
    return bluetooth_;
}

port::IStartModes<port::INetwork>& Port::network()
{
    return network_;
}

port::IStartModes<port::IProxy>& Port::proxy()
{
    return proxy_;
}

port::IStartModes<port::ISerialPort>& Port::serialPort()
{
    return serialPort_;
}

port::IRecent& Port::recent()
{
    return recent_;
}

port::IScanner& Port::scanner()
{
    return scanner_;
}

} // namespace settings::connection
