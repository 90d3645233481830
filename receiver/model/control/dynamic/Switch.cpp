/*
 * Writes an on/off value with m_param and, once it is accepted, requests it again with the
 * parameter held by then. The value shown is the data object's.
 */
#include "receiver/model/control/dynamic/Switch.h"

namespace receiver::model::control::dynamic {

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
    m_data.set(m_param, value);
}

void Switch::dataUpdated()
{
    emit nameChanged();
    emit valueChanged();
}

void Switch::validSendOccured()
{
    m_data.request(m_param);
}

void Switch::errorSendOccured()
{
}

void Switch::timeoutOccured()
{
}

} // namespace receiver::model::control::dynamic
