#include "razero/data/params/bluetooth/params/Read.h"

#include "razero/data/params/bluetooth/Command.h"
#include "razero/data/params/bluetooth/params/Response.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/PollTurns.h"

#include <QByteArrayView>

namespace razero::data::params::bluetooth::params {

using receiver::data::control::PollTurns;

Read::Read(receiver::Signals& hub, Response& response)
    : m_hub(hub)
    , m_turns(PollTurns::of(hub))
    , m_response(response)
    , m_id(Command::id)
    , m_request(razero::protocol::command::Format::defaultCommand(receiver::data::control::commandOf<Command>()))
    , m_waiter(2000, 2)
{
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Read::silence);
    connect(&m_hub, &receiver::Signals::disconnected, this, &Read::disconnected);
}

void Read::request()
{
    m_asking = true;
    connect(&m_hub, &receiver::Signals::responsed, this, &Read::responsed, Qt::UniqueConnection);
    m_turns.read(*this, m_id, m_request, [this] { went(); });
}

void Read::stop()
{
    m_asking = false;
    m_mark = 0;
    m_waiter.stop();
    m_turns.cancel(*this);
}

void Read::clear()
{
    m_response.clear();
}

void Read::went()
{
    if (m_mark != 0)
        return;
    m_mark = m_turns.asked();
    m_waiter.reset();
}

void Read::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix != m_id) {
        // The receiver is still at what was asked before the read.
        quint64 const heard = m_turns.lastHeard();
        if (m_waiter.isActive() && heard > 0 && heard <= m_mark)
            m_waiter.reset();
        // Or it answered what was asked after the copies of an answered
        // read: none of their answers will come any more.
        listenNoMore();
        return;
    }
    // A read asked after a command that may change the settings is
    // awaited: its answer is the newer word.
    if (m_turns.superseded(*this))
        return;
    if (m_turns.answered(*this) == PollTurns::Answered::Other && m_turns.lastHeard() > 0) {
        listenNoMore();
        return;
    }
    m_asking = false;
    m_mark = 0;
    m_waiter.stop();
    if (body == QByteArrayView("ANS,CMD,FAILED")) {
        // Refused: the settings held stay; a later answer is still taken.
        if (m_observer)
            m_observer->errorOccured();
        return;
    }
    m_response.clear();
    m_response.parse(body);
    listenNoMore();
    if (m_observer)
        m_observer->dataUpdated();
}

// The turns go on asking the read; the next copy that goes starts the next
// wait.
void Read::silence()
{
    m_mark = 0;
    if (!m_asking)
        return;
    if (m_observer)
        m_observer->silent();
    if (!m_turns.awaited(*this))
        request();
}

// What the receiver that went away said is not shown for the next one.
void Read::disconnected()
{
    m_asking = false;
    m_mark = 0;
    m_waiter.stop();
    unlisten();
    m_response.clear();
    if (m_observer)
        m_observer->dataUpdated();
}

void Read::listenNoMore()
{
    if (m_asking || m_turns.unanswered(*this) || m_turns.owes(m_id))
        return;
    unlisten();
}

void Read::unlisten()
{
    disconnect(&m_hub, &receiver::Signals::responsed, this, &Read::responsed);
}

} // namespace razero::data::params::bluetooth::params
