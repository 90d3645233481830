/*
 * Gives each device family its own subgroup, so with group "receiver" the modem settings lie below
 * "receiver/razeroModem" and cannot mix with those of the receiver.
 */
#include "settings/Receiver.h"

namespace settings {

Receiver::Receiver(Storage& storage, QString const& group)
    : razero_(storage, group + QStringLiteral("/razero"))
    , razeroModem_(storage, group + QStringLiteral("/razeroModem"))
{
}

receiver::IRazero& Receiver::razero()
{
    return razero_;
}

receiver::IRazeroModem& Receiver::razeroModem()
{
    return razeroModem_;
}

} // namespace settings
