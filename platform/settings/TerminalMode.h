#pragma once

#include "settings/ITerminalMode.h"
#include "settings/Storage.h"
#include "settings/receiver/tools/DistToLast.h"
#include "settings/receiver/tools/ntrip/Client.h"
#include "settings/terminal/recent/Commands.h"
#include "settings/ui/Expanded.h"

namespace settings {

// Terminal-mode settings stored below one group: "recent", "ntripClient",
// "distToLast", "nmea". The line end and the options are those of the
// command terminal.
class TerminalMode final : public ITerminalMode
{
public:
    TerminalMode(Storage& storage, QString const& group, ITerminal& shared);

    ITerminal& terminal() override { return shared_; }
    terminal::recent::ICommands& recent() override { return recent_; }
    receiver::tools::ntrip::IClient& ntripClient() override { return ntripClient_; }
    receiver::tools::IDistToLast& distToLast() override { return distToLast_; }
    ui::IExpanded& nmea() override { return nmea_; }

private:
    ITerminal& shared_;
    terminal::recent::Commands recent_;
    receiver::tools::ntrip::Client ntripClient_;
    receiver::tools::DistToLast distToLast_;
    ui::Expanded nmea_;
};

} // namespace settings
