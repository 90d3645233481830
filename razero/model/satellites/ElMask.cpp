#include "razero/model/satellites/ElMask.h"

namespace razero::model::satellites {

ElMask::ElMask(receiver::data::control::IEdit& data)
    : m_data(data)
{
    m_data.attachObserver(this);
}

void ElMask::request()
{
    m_data.request();
}

void ElMask::set(int value)
{
    m_data.set(QString::number(value));
}

QString ElMask::value() const
{
    return m_data.data().value();
}

void ElMask::dataUpdated()
{
    emit read();
}

void ElMask::validSendOccured()
{
    m_data.request();
}

void ElMask::errorSendOccured()
{
}

void ElMask::timeoutOccured()
{
}

} // namespace razero::model::satellites
