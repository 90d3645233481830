/*
 * Passes version, date and terminal mode on to the interface as properties, reading the settings
 * at each call instead of keeping copies.
 */
#include "settings/model/About.h"

namespace settings::model {

About::About(IAbout& about, connection::IReceiverProtocol& protocols, ISettingValue<bool>& terminalMode)
    : about_(about)
    , protocols_(protocols)
    , terminalMode_(terminalMode)
{
}

QString About::version() const
{
    return about_.version();
}

QString About::date() const
{
    return about_.date();
}

about::Protocols* About::protocols()
{
    return &protocols_;
}

bool About::terminalMode() const
{
    return terminalMode_.value();
}

void About::setTerminalMode(bool value)
{
    // Writing the current value back emits nothing, which keeps two-way bindings from looping.
    if (value == terminalMode_.value())
        return;
    terminalMode_.setValue(value);
    emit terminalModeChanged();
}

} // namespace settings::model
