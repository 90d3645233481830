/*
 * Passes one storage to three parts, each below its own subgroup: with group "terminal", the
 * recent entries lie below "terminal/recent".
 */
#include "settings/Terminal.h"

namespace settings {

Terminal::Terminal(Storage& storage, QString const& group)
    : endLine_(storage, group + QStringLiteral("/endLine"))
    , recent_(storage, group + QStringLiteral("/recent"))
    , config_(storage, group + QStringLiteral("/config"))
{
}

terminal::IEndLineSign& Terminal::endLine()
{
    return endLine_;
}

terminal::IRecent& Terminal::recent()
{
    return recent_;
}

terminal::IConfig& Terminal::config()
{
    return config_;
}

} // namespace settings
