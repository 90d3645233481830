#include "razero/data/tools/ntrip/client/corrections/Nmea.h"

#include "nmea/protocol/parser/message/Helper.h"
#include "razero/protocol/command/Format.h"

#include <cmath>

namespace razero::data::tools::ntrip::client::corrections {

using Period = receiver::data::tools::ntrip::client::server::input::Nmea::Period;
using Helper = nmea::protocol::parser::message::Helper;

namespace {

// A coordinate this close to 0 is no position.
constexpr double noPosition = 1e-8;

} // namespace

Nmea::Nmea(receiver::Signals& hub, int timeout)
    : m_hub(hub)
    , m_waiter(timeout, 2)
    , m_poll(hub, m_command.id, razero::protocol::command::Format::singleMessageCommand(m_command), [this] {
        // The waiter runs from the first unanswered request: a period shorter
        // than its time must not push its end away for ever.
        if (!m_waiter.isActive())
            m_waiter.reset();
    })
{
    connect(&m_timer, &QTimer::timeout, this, &Nmea::request);
    connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Nmea::expired);
    connect(&m_hub, &receiver::Signals::disconnected, this, &Nmea::stop);
}

void Nmea::attachObserver(receiver::data::tools::ntrip::client::corrections::INmeaObserver* observer)
{
    m_observer = observer;
}

void Nmea::start(Period period)
{
    m_timer.setSingleShot(period == Period::Once);
    m_timer.setInterval(int(Helper::periodToMs(period) & 0xffff));
    m_timer.start();
    if (!m_subscription)
        m_subscription = connect(&m_hub, &receiver::Signals::responsed, this, &Nmea::responsed);
    // The first sentence does not wait 5 s.
    if (period == Period::Every5Seconds)
        request();
}

void Nmea::stop()
{
    disconnect(m_subscription);
    m_timer.stop();
    m_waiter.stop();
    m_poll.stop();
}

void Nmea::request()
{
    m_poll.request();
}

void Nmea::responsed(QByteArray const& value, QByteArray const& prefix)
{
    if (prefix != m_command.id)
        return;
    m_waiter.stop();
    m_parser.clear();
    m_parser.parse(value);
    if (m_observer) {
        if (std::abs(m_parser.latitude()) > noPosition && std::abs(m_parser.longitude()) > noPosition)
            m_observer->nmeaObtained(Helper::fullMsg(value));
        else
            m_observer->nmeaFailed(QObject::tr("incorrect GGA response, %1").arg(QString::fromUtf8(value)));
    }
    // One answer, good or bad, ends a single request.
    if (m_timer.isSingleShot())
        stop();
}

void Nmea::expired()
{
    if (m_observer)
        m_observer->nmeaFailed(QObject::tr("no GGA response"));
    m_waiter.reset();
}

} // namespace razero::data::tools::ntrip::client::corrections
