/*
 * Binds the terminal options to keys below the group and returns them as changeable settings.
 */
#include "settings/terminal/Config.h"

namespace settings::terminal {

// The key names are part of the stored data, so a renamed key would start again from its default.
Config::Config(Storage& storage, QString const& group)
    : autoSendRecentCommand_(storage, group + QStringLiteral("/autoSendRecentCommand"), false)
    , commandToUpperCase_(storage, group + QStringLiteral("/commandToUpperCase"), false)
    , bufferSize_(storage, group + QStringLiteral("/bufferSize"), 100000)
{
}

ISettingValue<bool>& Config::autoSendRecentCommand()
{
    return autoSendRecentCommand_;
}

ISettingValue<bool>& Config::commandToUpperCase()
{
    return commandToUpperCase_;
}

ISettingValue<int>& Config::bufferSize()
{
    return bufferSize_;
}

} // namespace settings::terminal
