/*
 * Sends a choice to the receiver and counts the writes still waiting for a verdict, so that
 * asked() can give the choice on its way while index() stays with the data object. An accepted
 * write starts a read back.
 */
#include "receiver/model/control/Combo.h"

#include <utility>

namespace receiver::model::control {

QString Combo::name() const
{
    return m_data.data().name();
}

QStringList Combo::values() const
{
    return m_values;
}

qsizetype Combo::index() const
{
    return m_data.data().index();
}

void Combo::setIndex(qsizetype index)
{
    m_data.set(index);
    // A choice outside the list is not sent.
    if (index < 0 || index >= m_data.data().aliases().size())
        return;
    // Writing 1 and then 2 makes the count 2; the first verdict leaves one out, so asked() stays 2
    // until the second.
    ++m_writesOut;
    m_lastWritten = index;
    emit askedChanged();
}

qsizetype Combo::asked() const
{
    return m_writesOut > 0 ? m_lastWritten : index();
}

// The template reports a read only while none of its writes is out.
void Combo::dataUpdated()
{
    m_writesOut = 0;
    m_values = m_data.data().aliases();
    emit nameChanged();
    emit valuesChanged();
    emit indexChanged();
    emit askedChanged();
}

void Combo::validSendOccured()
{
    settled();
    m_data.request();
}

void Combo::errorSendOccured()
{
    settled();
}

void Combo::settled()
{
    // A verdict can come after a read or a time-out has zeroed the count, which must not go below
    // zero.
    if (m_writesOut == 0)
        return;
    --m_writesOut;
    if (m_writesOut == 0)
        emit askedChanged();
}

void Combo::timeoutOccured()
{
    if (std::exchange(m_writesOut, 0) > 0)
        emit askedChanged();
    m_data.request();
}

} // namespace receiver::model::control
