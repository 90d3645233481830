/*
 * Reads and writes a text with m_param passed along. An accepted write is followed by a read, so
 * the view gets the value the data object then holds.
 */
#include "receiver/model/control/dynamic/Edit.h"

namespace receiver::model::control::dynamic {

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
    m_data.set(m_param, value);
}

void Edit::dataUpdated()
{
    emit nameChanged();
    emit valueChanged();
}

void Edit::validSendOccured()
{
    m_data.request(m_param);
}

void Edit::errorSendOccured()
{
}

void Edit::timeoutOccured()
{
}

} // namespace receiver::model::control::dynamic
