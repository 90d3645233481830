/*
 * Holds the three parts by value, so the references it returns last exactly as long as this
 * object. TerminalMode keeps a reference to such an object and must not outlive it.
 */
#pragma once

#include "settings/ITerminal.h"
#include "settings/Value.h"
#include "settings/terminal/Config.h"
#include "settings/terminal/EndLineSign.h"
#include "settings/terminal/Recent.h"

namespace settings {

// Terminal settings stored below one group: "endLine", "recent", "config".
class Terminal final : public ITerminal
{
public:
    Terminal(Storage& storage, QString const& group);

    terminal::IEndLineSign& endLine() override;
    terminal::IRecent& recent() override;
    terminal::IConfig& config() override;

private:
    terminal::EndLineSign endLine_;
    terminal::Recent recent_;
    terminal::Config config_;
};

} // namespace settings
