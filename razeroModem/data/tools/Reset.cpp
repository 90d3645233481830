/*
 * Restarts the modem in two steps: restart() asks m_cmdMode for command mode, and its signals,
 * connected in the constructor, then either send the prepared command or report the failure.
 */
#include "razeroModem/data/tools/Reset.h"

#include "razeroModem/data/tools/IResetObserver.h"
#include "receiver/Signals.h"
#include "utils/Seq.h"

#include <QDebug>

namespace razero_modem::data::tools {

Reset::Reset(receiver::Signals& hub)
    : m_hub(hub)
    , m_cmdMode(hub)
    , m_restart(utils::seq::fmt(QByteArray("ost,mdm,par:"), "cfg,restart\r\n"))
{
    connect(&m_cmdMode, &command::CmdMode::valid, this, [this](std::function<void()> const&) {
        emit m_hub.send(m_restart);
        // The observer is optional; the command goes out without one.
        if (m_observer)
            m_observer->started();
    });
    connect(&m_cmdMode, &command::CmdMode::interrupt, this, [this] {
        qDebug() << "For some reason, the command mode cannot be set";
        if (m_observer)
            m_observer->interrupted();
    });
}

void Reset::attachObserver(IResetObserver* observer)
{
    // Holds one observer, not owned: a later call replaces it, null detaches it.
    m_observer = observer;
}

void Reset::restart()
{
    m_cmdMode.process({});
}

} // namespace razero_modem::data::tools
