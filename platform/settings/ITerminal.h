/*
 * Splits the terminal settings into three parts reached by reference; ITerminalMode hands out this
 * same interface, so a change made through either is shared.
 */
#pragma once

#include "settings/terminal/IConfig.h"
#include "settings/terminal/IEndLineSign.h"
#include "settings/terminal/IRecent.h"

namespace settings {

// Settings of the command terminal.
class ITerminal
{
public:
    virtual ~ITerminal() = default;

    virtual terminal::IEndLineSign& endLine() = 0;
    virtual terminal::IRecent& recent() = 0;
    virtual terminal::IConfig& config() = 0;
};

} // namespace settings
