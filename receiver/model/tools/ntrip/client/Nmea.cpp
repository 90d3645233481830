/*
 * Links the position upload settings to the running client's input. The enable state is read from
 * the setting; a write goes to the setting and the input.
 */
#include "receiver/model/tools/ntrip/client/Nmea.h"

namespace receiver::model::tools::ntrip::client {

Nmea::Nmea(settings::receiver::tools::ntrip::client::INmea& settings,
           receiver::data::tools::ntrip::client::server::input::Nmea& nmea)
    : m_settings(settings)
    , m_nmea(nmea)
    , m_period(settings.period(), nmea)
{
}

bool Nmea::enable() const
{
    return m_settings.enable().value();
}

void Nmea::setEnable(bool value)
{
    m_settings.enable().setValue(value);
    // Both stores are written before the signal, so listeners find them equal.
    m_nmea.enable = value;
    emit enableChanged();
}

} // namespace receiver::model::tools::ntrip::client
