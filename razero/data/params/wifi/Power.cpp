/*
 * Turns the switch into the text value of WIFI,POWER and leaves sending to the setter.
 */
#include "razero/data/params/wifi/Power.h"

namespace razero::data::params::wifi {

Power::Power(receiver::Signals& hub)
    : m_setter(hub, { "WfPwr", "WIFI,POWER" }, this)
{
}

void Power::setValue(bool on)
{
    m_setter.write(on ? "ON" : "OFF");
}

} // namespace razero::data::params::wifi
