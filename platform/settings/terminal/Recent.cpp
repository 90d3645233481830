/*
 * Keeps four separate command lists, each below its own key, so that adding a command to one
 * leaves the others unchanged and the size limit applies to each list alone.
 */
#include "settings/terminal/Recent.h"

namespace settings::terminal {

Recent::Recent(Storage& storage, QString const& group)
    : razero_(storage, group + QStringLiteral("/razero"))
    , razeroModem_(storage, group + QStringLiteral("/razeroModem"))
    , jevano_(storage, group + QStringLiteral("/jevano"))
    , zavo_(storage, group + QStringLiteral("/zavo"))
{
}

recent::ICommands& Recent::razero()
{
    return razero_;
}

recent::ICommands& Recent::razeroModem()
{
    return razeroModem_;
}

recent::ICommands& Recent::jevano()
{
    return jevano_;
}

recent::ICommands& Recent::zavo()
{
    return zavo_;
}

} // namespace settings::terminal
