/*
 * Gathers GSA sentences from the hub between timer ticks and makes texts of them once per tick.
 * start() opens the subscription and the timer; stop(), also reached from disconnected() and the
 * destructor, closes both and the poll.
 */
#include "razero/data/meas/current/Dop.h"

#include "razero/protocol/command/Format.h"

namespace razero::data::meas::current {

// The request is built from m_command and passed to m_poll, so those members must keep their
// order. A prefix such as "GNGSA" matches, while "GSA" alone is too short.
Dop::Dop(receiver::Signals& hub)
    : m_signals(hub)
    , m_command("GSA", "GSA")
    , m_request(protocol::command::Format::singleMessageCommand(m_command))
    // Any talker's GSA answers the request.
    , m_poll(
          hub,
          [](QByteArray const& prefix) { return prefix.size() == 5 && prefix.endsWith("GSA"); },
          m_request)
{
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, &Dop::tick);
    connect(&m_signals, &receiver::Signals::disconnected, this, &Dop::stop);
}

Dop::~Dop()
{
    stop();
}

void Dop::attachObserver(receiver::data::control::IReadOnlyObserver* observer)
{
    // The observer is not owned. Null detaches it, as tick() checks before calling.
    m_observer = observer;
}

void Dop::start()
{
    // A second connection would pass every sentence to the parser twice.
    if (m_timer.isActive())
        return;
    m_data.init();
    m_timer.start();
    m_subscription = connect(&m_signals, &receiver::Signals::responsed, this, &Dop::responsed);
}

void Dop::stop()
{
    if (m_subscription) {
        disconnect(m_subscription);
        m_subscription = {};
    }
    m_timer.stop();
    m_poll.stop();
}

void Dop::idle()
{
    m_data.clear(utils::data::control::IString::Value);
}

void Dop::clear()
{
    m_data.clear(utils::data::control::IString::Both);
}

utils::data::control::IString const& Dop::sats()
{
    return m_data.sats();
}

utils::data::control::IString const& Dop::pdop()
{
    return m_data.pdop();
}

utils::data::control::IString const& Dop::hdop()
{
    return m_data.hdop();
}

utils::data::control::IString const& Dop::vdop()
{
    return m_data.vdop();
}

void Dop::tick()
{
    // The texts are made first, so the observer finds the values of the period just ended.
    m_data.update();
    if (m_observer)
        m_observer->dataUpdated();
    m_poll.request();
}

void Dop::responsed(QByteArray const& body, QByteArray const& prefix)
{
    // The record keeps the GSA sentences and lets everything else pass.
    m_data.parse(body, prefix);
}

} // namespace razero::data::meas::current
