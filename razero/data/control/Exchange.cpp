/*
 * Runs the requests of one command id. write() and read() subscribe to the hub's responses and
 * hand the line to m_asked, which decides what each answer belongs to; responsed() then passes it
 * to the owner, and silence() reports a request given up.
 */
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
    , m_waiter(timeout, count)
    , m_answer(std::move(answer))
    , m_silence(std::move(silence))
    , m_asked(m_turns, *this, std::move(id), &m_waiter, true)
{
    // The waiter is a member as well as a child: it is destroyed before the QObject base and
    // leaves the child list then, so it is not deleted twice.
    m_waiter.setParent(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Exchange::silence);
    connect(&hub, &receiver::Signals::disconnected, this, &Exchange::stop);
}

void Exchange::write(QByteArray const& line)
{
    // Subscribed before the line goes out, so an answer that comes during the send is heard.
    listen();
    m_asked.write(line);
}

void Exchange::read(QByteArray const& line)
{
    // One read out is asked until it is answered.
    if (m_turns.awaited(*this))
        return;
    listen();
    m_asked.read(line);
}

void Exchange::stop()
{
    m_turns.cancel(*this);
    m_asked.clear();
    disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
}

void Exchange::listen()
{
    // Unique, so several requests in a row still hear each answer once.
    connect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed, Qt::UniqueConnection);
}

bool Exchange::open() const
{
    return m_asked.open();
}

bool Exchange::latest() const
{
    return m_asked.latest();
}

void Exchange::responsed(QByteArray const& body, QByteArray const& prefix)
{
    Asked::Kind const kind = m_asked.take(prefix, body.startsWith("ANS,CMD,"));
    // Unsubscribed before the owner is called: if its callback asks again, listen() subscribes
    // anew and nothing cuts that off afterwards.
    if (kind != Asked::Kind::None && !open())
        disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
    switch (kind) {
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
    // Taken before timedOut(), which may change what m_asked reports.
    Kind const given = m_asked.writing() ? Kind::Write : Kind::Read;
    m_asked.timedOut();
    if (m_silence)
        m_silence(given);
}

} // namespace razero::data::control
