#include "razero/data/control/Exchange.h"

#include "receiver/data/control/PollTurns.h"

namespace razero::data::control {

Exchange::Exchange(receiver::Signals& hub, int timeout, std::uint8_t count, Answer answer, Silence silence,
                   QObject* owner)
    : QObject(owner)
    , m_signals(hub)
    , m_waiter(timeout, count)
    , m_answer(std::move(answer))
    , m_silence(std::move(silence))
{
    m_waiter.setParent(this);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Exchange::silence);
}

void Exchange::start(QByteArray id, QByteArray const& line)
{
    listen(std::move(id));
    emit m_signals.send(line);
}

void Exchange::read(QByteArray id, QByteArray const& line)
{
    listen(id);
    m_reading = true;
    receiver::data::control::PollTurns::of(m_signals).read(*this, id, line);
}

void Exchange::listen(QByteArray id)
{
    m_waiter.stop();
    unsubscribe();
    m_id = std::move(id);
    connect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
    m_open = true;
    m_reading = false;
    m_waiter.reset();
}

void Exchange::stop()
{
    m_waiter.stop();
    unsubscribe();
}

void Exchange::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix != m_id)
        return;
    stop();
    if (m_answer)
        m_answer(body);
}

void Exchange::silence()
{
    if (!m_reading)
        unsubscribe();
    if (m_silence)
        m_silence();
}

void Exchange::unsubscribe()
{
    disconnect(&m_signals, &receiver::Signals::responsed, this, &Exchange::responsed);
    m_open = false;
}

} // namespace razero::data::control
