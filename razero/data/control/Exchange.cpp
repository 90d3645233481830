#include "razero/data/control/Exchange.h"

#include "receiver/data/control/PollTurns.h"


namespace razero::data::control {

using Turns = receiver::data::control::PollTurns;
using receiver::data::control::Asked;

Exchange::Exchange(receiver::Signals& hub, QByteArray id, int timeout, std::uint8_t count, Answer answer,
                   Silence silence, QObject* owner)
    : QObject(owner)
    , m_signals(hub)
    , m_turns(Turns::of(hub))
    , m_id(std::move(id))
    , m_waiter(timeout, count)
    , m_answer(std::move(answer))
    , m_silence(std::move(silence))
{
    m_waiter.setParent(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Exchange::silence);
    connect(&hub, &receiver::Signals::disconnected, this, &Exchange::stop);
}

void Exchange::write(QByteArray const& line)
{
    ask();
    m_asked.write(line);
}

void Exchange::read(QByteArray const& line)
{
    ask();
    m_asked.read(m_id, line);
}

void Exchange::ask()
{
    if (!m_waiter.isActive())
        m_waiter.reset();
    m_mark = m_turns.asked();
    connect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed, Qt::UniqueConnection);
}

void Exchange::stop()
{
    m_waiter.stop();
    m_asked.clear();
    unsubscribe();
}

bool Exchange::open() const
{
    return m_asked.open();
}

bool Exchange::latest() const
{
    return !m_asked.superseded() && !m_asked.writing();
}

void Exchange::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix != m_id) {
        // The device is still at what was asked before.
        quint64 const heard = m_turns.lastHeard();
        if (m_waiter.isActive() && heard > 0 && heard <= m_mark)
            m_waiter.reset();
        return;
    }
    Asked::Kind const kind = m_asked.take(body.startsWith("ANS,CMD,"));
    if (kind == Asked::Kind::None)
        return;
    if (!open()) {
        m_waiter.stop();
        unsubscribe();
    } else if (m_waiter.isActive()) {
        m_waiter.reset();
    }
    m_answer(body, kind == Asked::Kind::Read ? Kind::Read : Kind::Write);
}

void Exchange::silence()
{
    Kind const given = m_asked.writing() ? Kind::Write : Kind::Read;
    m_asked.giveUpWrites();
    // A read given up still hears its answer.
    if (!open())
        unsubscribe();
    if (m_silence)
        m_silence(given);
}

void Exchange::unsubscribe()
{
    disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
}

} // namespace razero::data::control
