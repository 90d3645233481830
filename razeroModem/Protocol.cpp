#include "razeroModem/Protocol.h"

#include "receiver/IProtocolObserver.h"
#include "receiver/Signals.h"
#include "receiver/StatusText.h"
#include "settings/connection/IReceiverProtocol.h"

namespace razero_modem {

Protocol::Protocol(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : m_hub(hub)
    , m_observer(observer)
    , m_cmdMode(hub)
    , m_waiter(confirmMs, 1)
{
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Protocol::onTimeout);
    connect(&m_cmdMode, &data::command::CmdMode::valid, this, &Protocol::onValid);
    // The modem has answered: the search now waits, within the handshake's
    // own bound, for the answer to its probe.
    connect(&m_cmdMode, &data::command::CmdMode::confirmed, &m_waiter, &utils::ResponseWaiter::stop);
}

void Protocol::confirm(authorization_t)
{
    if (m_waiter.isActive())
        return;
    emit m_hub.message(receiver::StatusText::made([] { return QObject::tr("Searching Razero UHF..."); }));
    m_waiter.reset();
    m_cmdMode.process({});
}

void Protocol::setDownloadMode(bool)
{
}

void Protocol::onValid()
{
    m_waiter.stop();
    emit m_hub.message(receiver::StatusText::made([] { return QObject::tr("Razero UHF found"); }));
    // Last: the observer may destroy this object.
    m_observer.confirmOccured(settings::connection::IReceiverProtocol::RazeroModem);
}

void Protocol::onTimeout()
{
    // No late answer may give a second verdict for this attempt.
    m_cmdMode.clear();
    m_observer.confirmFailed();
}

} // namespace razero_modem
