/*
 * Wraps the ADC readings as model members and passes one update() on to each of them.
 */
#include "razeroModem/model/Adc.h"

#include "razeroModem/data/IAdc.h"

namespace razero_modem::model {

Adc::Adc(data::IAdc& data)
    : m_rssi(data.rssi())
    , m_ant(data.ant())
    , m_pwr(data.pwr())
    , m_8v4(data._8v4())
{
    connect(this, &Adc::update, this, [this] {
        // Pointers keep the loop on the members themselves.
        for (auto* control : { &m_rssi, &m_ant, &m_pwr, &m_8v4 })
            emit control->update();
    });
}

} // namespace razero_modem::model
