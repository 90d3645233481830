/*
 * Holds the active flag; setting an equal value emits nothing, so activeChanged always means a
 * real change.
 */
#include "communication/TerminalSwitch.h"

namespace communication {

TerminalSwitch::TerminalSwitch(settings::ISettingValue<bool>& on)
    : m_on(on)
{
}

void TerminalSwitch::setActive(bool value)
{
    if (value == m_active)
        return;
    m_active = value;
    emit activeChanged();
}

} // namespace communication
