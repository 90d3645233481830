/*
 * Sends an on/off value and reads it back once accepted. value() comes from the data object; a
 * refusal or a time-out emits its signal and starts no read.
 */
#include "receiver/model/control/Switch.h"

namespace receiver::model::control {

QString Switch::name() const
{
    return m_data.data().name();
}

bool Switch::value() const
{
    return m_data.data().value();
}

void Switch::setValue(bool value)
{
    m_data.set(value);
}

void Switch::dataUpdated()
{
    emit nameChanged();
    emit valueChanged();
}

void Switch::validSendOccured()
{
    m_data.request();
}

void Switch::errorSendOccured()
{
    emit error();
}

void Switch::timeoutOccured()
{
    emit timeout();
}

} // namespace receiver::model::control
