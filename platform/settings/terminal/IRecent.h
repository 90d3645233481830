#pragma once

#include "settings/terminal/recent/ICommands.h"

namespace settings::terminal {

// The recent terminal commands, one list per device family.
class IRecent
{
public:
    virtual ~IRecent() = default;

    virtual recent::ICommands& razero() = 0;
    virtual recent::ICommands& razeroModem() = 0;
    virtual recent::ICommands& jevano() = 0;
    virtual recent::ICommands& zavo() = 0;
};

} // namespace settings::terminal
