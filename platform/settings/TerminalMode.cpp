/*
 * Binds the terminal mode's own parts to subgroups and keeps only a reference to the shared
 * terminal, which must therefore outlive this object.
 */
#include "settings/TerminalMode.h"

namespace settings {

TerminalMode::TerminalMode(Storage& storage, QString const& group, ITerminal& shared)
    : shared_(shared)
    , recent_(storage, group + QStringLiteral("/recent"))
    , ntripClient_(storage, group + QStringLiteral("/ntripClient"))
    , distToLast_(storage, group + QStringLiteral("/distToLast"))
    , nmea_(storage, group + QStringLiteral("/nmea"))
{
}

} // namespace settings
