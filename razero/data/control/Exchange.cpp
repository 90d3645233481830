#include "razero/data/control/Exchange.h"

#include "receiver/data/control/PollTurns.h"

#include <QByteArrayView>

namespace razero::data::control {

using receiver::data::control::Asked;

Exchange::Exchange(receiver::Signals& hub, QByteArray id, int timeout, std::uint8_t count, Answer answer,
                   Silence silence, QObject* owner)
    : QObject(owner)
    , m_signals(hub)
    , m_turns(receiver::data::control::PollTurns::of(hub))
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
    ask(Asked::Write);
    emit m_signals.send(line);
}

void Exchange::read(QByteArray const& line)
{
    ask(Asked::Read);
    m_turns.read(*this, m_id, line);
}

void Exchange::ask(Kind kind)
{
    if (!open())
        m_waiter.reset();
    m_asked.add(kind);
    m_mark = m_turns.asked();
    connect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed, Qt::UniqueConnection);
}

void Exchange::stop()
{
    m_waiter.stop();
    m_asked.clear();
    m_lateRead = false;
    disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
}

bool Exchange::latest() const
{
    return !m_turns.superseded(*this) && !m_asked.writing();
}

void Exchange::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix != m_id) {
        // The device is still at what was asked before.
        quint64 const heard = m_turns.lastHeard();
        if (open() && heard > 0 && heard <= m_mark)
            m_waiter.reset();
        return;
    }
    bool const accepted = body == QByteArrayView("ANS,CMD,OK");
    bool const verdict = accepted || body == QByteArrayView("ANS,CMD,FAILED");
    if (!open()) {
        // What was given up: only a read's value still counts.
        if (m_lateRead && !verdict)
            m_answer(body, Asked::Read);
        return;
    }
    // An acceptance answers no read: it is a write's that was given up.
    if (accepted && !m_asked.writing())
        return m_answer(body, Asked::Write);
    Kind const kind = m_asked.take(verdict);
    if (open()) {
        m_waiter.reset();
    } else {
        m_waiter.stop();
        // The reads given up were answered before this one.
        m_lateRead = m_lateRead && kind == Asked::Write;
        if (!m_lateRead)
            disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
    }
    m_answer(body, kind);
}

void Exchange::silence()
{
    Kind const given = m_asked.writing() ? Asked::Write : Asked::Read;
    m_lateRead = m_lateRead || m_asked.reading();
    m_asked.clear();
    if (!m_lateRead)
        disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
    if (m_silence)
        m_silence(given);
}

} // namespace razero::data::control
