/*
 * Asks for command mode on the terminal's behalf and tells the observer once it is confirmed.
 */
#include "razeroModem/data/Terminal.h"

#include "receiver/data/control/IReadOnlyObserver.h"

namespace razero_modem::data {

Terminal::Terminal(receiver::Signals& hub)
    : m_cmdMode(hub)
{
    // The continuation is ignored, as toCommandMode() passes an empty one.
    connect(&m_cmdMode, &command::CmdMode::valid, this, [this](std::function<void()> const&) {
        if (m_observer)
            m_observer->dataUpdated();
    });
}

void Terminal::attachObserver(receiver::data::control::IReadOnlyObserver* observer)
{
    m_observer = observer;
}

void Terminal::toCommandMode()
{
    m_cmdMode.process({});
}

} // namespace razero_modem::data
