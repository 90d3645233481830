/*
 * Stands between the wrapped parameter and the outer observer: reports of m_edit arrive here first
 * and are then passed on. For a read, dataUpdated() notes in m_reported that the observer was
 * told, and responsed() tells it only if that did not happen. For a write, m_timedOut remembers
 * that the time-out text was shown, so that a late acceptance can withdraw it.
 */
#include "razero/data/satellites/ElMask.h"

#include "razero/data/satellites/command/ElMask.h"

#include <utility>

namespace razero::data::satellites {

namespace {

QString noResponseText()
{
    return QObject::tr("There is no response from the receiver");
}

} // namespace

ElMask::ElMask(receiver::Signals& hub, std::unique_ptr<receiver::data::control::IEdit> edit)
    : m_hub(hub)
    , m_edit(std::move(edit))
{
    m_edit->attachObserver(this);
    // Forgetting the time-out here keeps a later acceptance from withdrawing a text of the lost
    // connection.
    connect(&m_hub, &receiver::Signals::disconnected, this, [this] {
        m_timedOut = false;
        stopWaiting();
    });
}

ElMask::~ElMask() = default;

void ElMask::attachObserver(receiver::data::control::IReadWriteObserver* observer)
{
    m_observer = observer;
}

void ElMask::request()
{
    m_edit->request();
    // Connected after the parameter's own reader, so the answer has been
    // read when it reaches this one.
    stopWaiting();
    m_reading = connect(&m_hub, &receiver::Signals::responsed, this, &ElMask::responsed);
}

void ElMask::set(QString const& value)
{
    m_edit->set(value);
}

utils::data::control::IString const& ElMask::data() const
{
    return m_edit->data();
}

void ElMask::dataUpdated()
{
    // Updates outside a read must not count as the report of the next answer.
    if (m_reading)
        m_reported = true;
    if (m_observer)
        m_observer->dataUpdated();
}

void ElMask::validSendOccured()
{
    // The receiver answered after all.
    if (std::exchange(m_timedOut, false))
        emit m_hub.withdrawn(noResponseText());
    if (m_observer)
        m_observer->validSendOccured();
}

void ElMask::errorSendOccured()
{
    m_timedOut = false;
    emit m_hub.error(QObject::tr("The receiver refused the elevation mask"));
    if (m_observer)
        m_observer->errorSendOccured();
}

void ElMask::timeoutOccured()
{
    m_timedOut = true;
    emit m_hub.error(noResponseText());
    if (m_observer)
        m_observer->timeoutOccured();
}

void ElMask::responsed(QByteArray const&, QByteArray const& prefix)
{
    // Answers to other commands arrive on the same signal; the wait goes on.
    if (prefix != command::ElMask::id)
        return;
    // Saved first, because stopWaiting() resets the flag.
    bool const reported = m_reported;
    stopWaiting();
    if (!reported && m_observer)
        m_observer->dataUpdated();
}

void ElMask::stopWaiting()
{
    if (m_reading)
        disconnect(m_reading);
    m_reading = {};
    m_reported = false;
}

} // namespace razero::data::satellites
