/*
 * Lets a position taken from the receiver become the starting point only when the GGA answer
 * behind it has a fix. Each request leads to two events: the raw answer on the hub, which gives
 * the verdict, and the wrapped control's dataUpdated(), which says its coordinates changed. They
 * meet in decide(), in whichever order they come, and it either passes the update on or restores
 * the saved point. The hub is listened to only between a request and its answer or time-out.
 */
#include "receiver/data/tools/dist_to_last/StartPoint.h"

#include "utils/Format.h"
#include "utils/View.h"

#include <QCoreApplication>
#include <QDebug>

namespace receiver::data::tools::dist_to_last {

StartPoint::StartPoint(receiver::Signals& hub, control::IPosition& position, QByteArray id)
    : StartPoint(hub, position, std::move(id),
                 QCoreApplication::translate(
                     "QObject", "The receiver has no position fix: the starting point was not changed"))
{
}

StartPoint::StartPoint(receiver::Signals& hub, control::IPosition& position, QByteArray id, QString refusedText)
    : m_signals(hub)
    , m_position(position)
    , m_id(std::move(id))
    , m_refusedText(std::move(refusedText))
{
    m_position.attachObserver(this);
}

StartPoint::~StartPoint()
{
    m_position.attachObserver(nullptr);
}

void StartPoint::attachObserver(control::IPositionObserver* observer)
{
    m_observer = observer;
}

// Remembers the present point first, because the wrapped control will hold the received
// coordinates by the time decide() may have to go back.
void StartPoint::requestEpoch()
{
    m_lat = m_position.lat().decDeg();
    m_lon = m_position.lon().decDeg();
    m_alt = m_position.alt();
    m_verdict = Verdict::Unknown;
    m_pending = false;
    // Subscribed before the control, so the answer is judged before the
    // control reports it; decide() copes with either order all the same.
    if (!m_subscription)
        m_subscription = connect(&m_signals, &receiver::Signals::responsed, this, &StartPoint::responsed);
    m_position.requestEpoch();
}

void StartPoint::responsed(QByteArray const& body, QByteArray const& prefix)
{
    if (prefix != m_id)
        return;
    unsubscribe();
    m_verdict = hasFix(body) ? Verdict::Fix : Verdict::NoFix;
    if (m_pending)
        decide();
}

void StartPoint::dataUpdated()
{
    // Without a verdict the update is only noted; responsed() then calls decide() itself once the
    // answer is judged.
    if (m_verdict == Verdict::Unknown) {
        m_pending = true;
        return;
    }
    decide();
}

void StartPoint::decide()
{
    m_pending = false;
    // The state is cleared before the observer is called, so a new request made from its callback
    // starts clean and is not overwritten here.
    Verdict const verdict = m_verdict;
    m_verdict = Verdict::Unknown;
    if (verdict == Verdict::Fix) {
        if (m_observer != nullptr)
            m_observer->dataUpdated();
        return;
    }
    m_position.lat().update(m_lat);
    m_position.lon().update(m_lon);
    m_position.setAlt(m_alt);
    emit m_signals.error(m_refusedText);
}

void StartPoint::timeoutOccured()
{
    unsubscribe();
    m_pending = false;
    m_verdict = Verdict::Unknown;
    if (m_observer != nullptr)
        m_observer->timeoutOccured();
}

void StartPoint::unsubscribe()
{
    if (m_subscription) {
        disconnect(m_subscription);
        m_subscription = {};
    }
}

bool StartPoint::hasFix(QByteArray const& body)
{
    // GPGGA,time,lat,N|S,lon,E|W,quality,...
    auto const fields = utils::View::split(body, ',');
    if (fields.size() < 7) {
        qDebug() << "GGA with" << fields.size() << "fields";
        return false;
    }
    if (fields[2].trimmed().isEmpty() || fields[4].trimmed().isEmpty())
        return false;
    // In "GPGGA,120000,5545.0,N,03737.0,E,0" field 6 is "0", so the answer has no fix despite its
    // coordinates; text that is not a number counts as no fix too.
    auto const quality = utils::Format::toInt(fields[6]);
    return quality.has_value() && *quality > 0;
}

} // namespace receiver::data::tools::dist_to_last
