/*
 * Forwards a Bluetooth switch write to the data object and relays the outcome it reports as
 * signals; the stored value changes solely in show, which idle calls with false.
 */
#include "razero/model/params/bluetooth/params/Mode.h"

namespace razero::model::params::bluetooth::params {

Mode::Mode(razero::data::params::bluetooth::params::IMode& data)
    : m_data(data)
{
    m_data.attachObserver(this);
    connect(this, &Mode::idle, this, [this] { show(false); });
}

void Mode::setValue(bool value)
{
    m_data.setValue(value);
}

void Mode::show(bool value)
{
    m_value = value;
    emit valueChanged();
}

void Mode::validSendOccured()
{
    emit valid();
}

void Mode::errorSendOccured()
{
    emit error();
}

void Mode::timeoutOccured()
{
    emit timeout();
}

} // namespace razero::model::params::bluetooth::params
