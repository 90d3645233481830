/*
 * Passes an edited text on and reads the value back after an acceptance and after a refusal alike;
 * a time-out starts no read.
 */
#include "receiver/model/control/Edit.h"

#include <utility>

namespace receiver::model::control {

QString Edit::name() const
{
    return m_data.data().name();
}

QString Edit::value() const
{
    return m_data.data().value();
}

void Edit::setValue(QString const& value)
{
    m_data.set(value);
}

void Edit::dataUpdated()
{
    auto const& text = m_data.data();
    if (text.nameChanged())
        emit nameChanged();
    if (text.valueChanged())
        emit valueChanged();
    emit reported();
}

void Edit::validSendOccured()
{
    // The exchange clears the flag as it tests it, so several time-outs in a row give one
    // recovered().
    if (std::exchange(m_timedOut, false))
        emit recovered();
    m_data.request();
}

void Edit::errorSendOccured()
{
    // Cleared here too, so that a later acceptance does not emit recovered().
    m_timedOut = false;
    emit error();
    emit reported();
    m_data.request();
}

void Edit::timeoutOccured()
{
    m_timedOut = true;
    emit timeout();
    emit reported();
}

} // namespace receiver::model::control
