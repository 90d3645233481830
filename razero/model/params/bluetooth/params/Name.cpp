/*
 * Hands a new Bluetooth name to the data object and turns its reported outcome into signals.
 */
#include "razero/model/params/bluetooth/params/Name.h"

namespace razero::model::params::bluetooth::params {

Name::Name(razero::data::params::bluetooth::params::IName& data)
    : m_data(data)
{
    m_data.attachObserver(this);
    // Going idle blanks the shown name and announces it; nothing is sent to the data object.
    connect(this, &Name::idle, this, [this] { show(QString()); });
}

void Name::setValue(QString const& value)
{
    m_data.setValue(value);
}

void Name::show(QString const& value)
{
    m_value = value;
    emit valueChanged();
}

void Name::validSendOccured()
{
    emit valid();
}

void Name::errorSendOccured()
{
    emit error();
}

void Name::timeoutOccured()
{
    emit timeout();
}

} // namespace razero::model::params::bluetooth::params
