/*
 * Runs a scan as one exchange: request() empties the list and sends the command, then answered()
 * or silence() tells the observer how it ended. The list in m_response is filled by a readable
 * answer and read through count(), name() and rssi().
 */
#include "razero/data/params/wifi/Networks.h"

#include "razero/data/control/Exchange.h"
#include "razero/protocol/command/Format.h"

#include <QDebug>

namespace razero::data::params::wifi {

// m_command is declared before m_exchange, so its id exists when the exchange is built. Both
// callbacks capture this.
Networks::Networks(receiver::Signals& hub)
    : m_signals(hub)
    , m_command("WfNets", "GET,WIFI,NETWORKS")
    , m_exchange(new control::Exchange(
          hub, m_command.id, 10000, 1, [this](QByteArray const& body, control::Exchange::Kind) { answered(body); },
          [this](control::Exchange::Kind) { silence(); }, this))
{
}

Networks::~Networks() = default;

void Networks::request()
{
    // Emptied before sending, so networks of an earlier scan do not show while this one runs, nor
    // after a refusal or time-out.
    m_response.clear();
    m_exchange->read(razero::protocol::command::Format::defaultCommand(m_command));
}

void Networks::stop()
{
    m_exchange->stop();
}

QString Networks::name(long long i) const
{
    // QList::at() needs an index in range, so a row that vanished with a new scan gives an empty
    // name instead.
    if (i < 0 || i >= count()) {
        qDebug() << "Wi-Fi networks: no network" << i << "in a list of" << count();
        return {};
    }
    return m_response.items().at(i).name;
}

long long Networks::rssi(long long i) const
{
    if (i < 0 || i >= count()) {
        qDebug() << "Wi-Fi networks: no network" << i << "in a list of" << count();
        // 0 is also what the parser stores for an unreadable strength, so it does not prove a bad
        // index.
        return 0;
    }
    return m_response.items().at(i).rssi;
}

void Networks::answered(QByteArray const& body)
{
    // Asked before parsing, so a refusal is logged as such and not as an unreadable answer.
    if (body.contains("ANS,CMD,FAILED")) {
        qDebug() << "Wi-Fi networks: scan refused" << body;
        if (m_observer)
            m_observer->errorOccured();
        return;
    }
    // Parsed even without an observer, so the list is up to date for later readers.
    bool const understood = m_response.parse(body);
    if (!m_observer)
        return;
    if (understood)
        m_observer->dataUpdated();
    else
        m_observer->errorOccured();
}

void Networks::silence()
{
    if (m_observer)
        m_observer->timeoutOccured();
}

} // namespace razero::data::params::wifi
