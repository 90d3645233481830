/*
 * Works a choice whose reads and writes all carry m_param; index() comes from the data object,
 * values() from a local copy.
 */
#include "receiver/model/control/dynamic/Combo.h"

namespace receiver::model::control::dynamic {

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
    m_data.set(m_param, index);
}

void Combo::dataUpdated()
{
    // Copied before valuesChanged goes out, because views then read this copy.
    m_values = m_data.data().aliases();
    emit nameChanged();
    emit valuesChanged();
    emit indexChanged();
}

void Combo::validSendOccured()
{
    // Uses the parameter held now, a newer one if update() came after the write.
    m_data.request(m_param);
}

void Combo::errorSendOccured()
{
}

void Combo::timeoutOccured()
{
}

} // namespace receiver::model::control::dynamic
