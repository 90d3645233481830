#pragma once

#include "settings/Value.h"
#include "settings/terminal/IRecent.h"
#include "settings/terminal/recent/Commands.h"

namespace settings::terminal {

// Recent command lists stored below one group: "razero", "razeroModem",
// "jevano", "zavo".
class Recent final : public IRecent
{
public:
    Recent(Storage& storage, QString const& group);

    recent::ICommands& razero() override;
    recent::ICommands& razeroModem() override;
    recent::ICommands& jevano() override;
    recent::ICommands& zavo() override;

private:
    recent::Commands razero_;
    recent::Commands razeroModem_;
    recent::Commands jevano_;
    recent::Commands zavo_;
};

} // namespace settings::terminal
