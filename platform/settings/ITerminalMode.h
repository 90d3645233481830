#pragma once

#include "settings/ITerminal.h"
#include "settings/receiver/tools/IDistToLast.h"
#include "settings/receiver/tools/ntrip/IClient.h"
#include "settings/terminal/recent/ICommands.h"
#include "settings/ui/IExpanded.h"

namespace settings {

// Settings of the terminal mode: the command terminal it shares (line end
// and options), its own recent commands, its NTRIP client and distance to
// the last point, and its measurements section.
class ITerminalMode
{
public:
    virtual ~ITerminalMode() = default;

    virtual ITerminal& terminal() = 0;
    virtual terminal::recent::ICommands& recent() = 0;
    virtual receiver::tools::ntrip::IClient& ntripClient() = 0;
    virtual receiver::tools::IDistToLast& distToLast() = 0;
    virtual ui::IExpanded& nmea() = 0;
};

} // namespace settings
