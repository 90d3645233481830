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

// The receiver keeps its mask: it is read again and shown over the value
// that was refused.
void ElMask::errorSendOccured()
{
    m_data.request();
}

// Nothing is known of the write: the mask last read is shown again.
void ElMask::timeoutOccured()
{
    emit read();
}

} // namespace razero::model::satellites
