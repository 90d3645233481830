#include "razero/protocol/Confirm.h"

#include "razero/protocol/command/Format.h"
#include "receiver/StatusText.h"
#include "receiver/data/control/PollTurns.h"

#include <QDebug>

namespace razero::protocol {

namespace {

// The protocol number of the Razero receivers in the device search.
constexpr settings::connection::IReceiverProtocol::enum_t razeroReceiver = 0;

} // namespace

Confirm::Confirm(receiver::Signals& hub, receiver::IProtocolObserver& observer)
    : m_hub(hub)
    , m_observer(observer)
{
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Confirm::timedOut);
}

Confirm::~Confirm()
{
    disconnect(m_answers);
}

void Confirm::start()
{
    if (m_waiter.isActive()) {
        qDebug() << "unexpected error";
        return;
    }
    emit m_hub.message(receiver::StatusText::made([] { return QObject::tr("Searching Razero receiver..."); }));
    m_answers = connect(&m_hub, &receiver::Signals::responsed, this, &Confirm::responsed);
    m_waiter.reset();
    // The probe holds a place at the device like any read, and its answer
    // gives the device's first answer time. It is asked once: the attempt's
    // own wait decides, and a probe asked again would meet the next attempt
    // (a modem's "+++") on the line.
    receiver::data::control::PollTurns& turns = receiver::data::control::PollTurns::of(m_hub);
    turns.read(*this, m_probe.id, command::Format::getCommand(m_probe), [this, &turns] { turns.cancel(*this); });
}

void Confirm::stop()
{
    finish();
}

void Confirm::responsed(QByteArray const& /*value*/, QByteArray const& prefix)
{
    if (prefix != m_probe.id)
        return;
    finish();
    emit m_hub.message(receiver::StatusText::made([] { return QObject::tr("Razero receiver found"); }));
    // The observer may end this object's life: nothing follows the call.
    m_observer.confirmOccured(razeroReceiver);
}

void Confirm::timedOut()
{
    finish();
    m_observer.confirmFailed();
}

void Confirm::finish()
{
    // An ended attempt takes back a probe still waiting for its place.
    receiver::data::control::PollTurns::of(m_hub).cancel(*this);
    m_waiter.stop();
    disconnect(m_answers);
    m_answers = {};
}

} // namespace razero::protocol
