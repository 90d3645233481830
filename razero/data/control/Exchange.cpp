#include "razero/data/control/Exchange.h"

#include "receiver/data/control/PollTurns.h"

namespace razero::data::control {

using Turns = receiver::data::control::PollTurns;
using receiver::data::control::Asked;

Exchange::Exchange(receiver::Signals& hub, QByteArray id, int timeout, std::uint8_t count, Answer answer,
                   Silence silence, QObject* owner)
    : QObject(owner)
    , m_turns(Turns::of(hub))
    , m_waiter(timeout, count)
    , m_answer(std::move(answer))
    , m_silence(std::move(silence))
    , m_asked(m_turns, *this, std::move(id), &m_waiter, true)
{
    m_waiter.setParent(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Exchange::silence);
    connect(&hub, &receiver::Signals::responsed, this, &Exchange::responsed);
    connect(&hub, &receiver::Signals::disconnected, this, &Exchange::stop);
}

void Exchange::write(QByteArray const& line)
{
    m_asked.write(line);
}

void Exchange::read(QByteArray const& line)
{
    // One read out is asked until it is answered.
    if (!m_turns.awaited(*this))
        m_asked.read(line);
}

void Exchange::stop()
{
    m_turns.cancel(*this);
    m_asked.clear();
}

bool Exchange::open() const
{
    return m_asked.reading() || m_asked.writing();
}

bool Exchange::latest() const
{
    return !m_asked.writing();
}

void Exchange::responsed(QByteArray const& body, QByteArray const& prefix)
{
    switch (m_asked.take(prefix, body.startsWith("ANS,CMD,"))) {
    case Asked::Kind::Read:
        return m_answer(body, Kind::Read);
    case Asked::Kind::Write:
    case Asked::Kind::Late:
        return m_answer(body, Kind::Write);
    case Asked::Kind::None:
        return;
    }
}

void Exchange::silence()
{
    Kind const given = m_asked.writing() ? Kind::Write : Kind::Read;
    m_asked.timedOut();
    if (m_silence)
        m_silence(given);
}

} // namespace razero::data::control
