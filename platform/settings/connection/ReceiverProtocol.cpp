/*
 * Binds the two protocol settings to "/last" and "/protocols" below the given group, with their
 * defaults, and lends them out by reference for reading and changing.
 */
#include "settings/connection/ReceiverProtocol.h"

namespace settings::connection {

ReceiverProtocol::ReceiverProtocol(Storage& storage, QString const& group)
    : last_(storage, group + QStringLiteral("/last"), Razero)
    , protocols_(storage, group + QStringLiteral("/protocols"), QList<enum_t>{Razero, RazeroModem})
{
}

ISettingValue<IReceiverProtocol::enum_t>& ReceiverProtocol::last()
{
    return last_;
}

ISettingValue<QList<IReceiverProtocol::enum_t>>& ReceiverProtocol::protocols()
{
    return protocols_;
}

} // namespace settings::connection
