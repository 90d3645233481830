/*
 * Forwards Wi-Fi switch writes to the data object and relays their outcome, while valueUpdated
 * alone changes the shown value.
 */
#include "razero/model/params/wifi/Power.h"

namespace razero::model::params::wifi {

Power::Power(razero::data::params::wifi::IPower& data)
    : m_data(data)
{
    m_data.attachObserver(this);
    connect(this, &Power::valueUpdated, this, [this](bool v) {
        // Repeats stop here: a first false matches the initial value and sends nothing.
        if (v == m_value)
            return;
        m_value = v;
        emit valueChanged();
    });
}

void Power::setValue(bool value)
{
    m_data.setValue(value);
}

void Power::validSendOccured()
{
    emit valid();
}

void Power::errorSendOccured()
{
    emit error();
}

void Power::timeoutOccured()
{
    emit timeout();
}

} // namespace razero::model::params::wifi
