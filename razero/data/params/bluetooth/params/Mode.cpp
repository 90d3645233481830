/*
 * Translates the on/off flag into the word that the setter writes to the receiver.
 */
#include "razero/data/params/bluetooth/params/Mode.h"

namespace razero::data::params::bluetooth::params {

Mode::Mode(receiver::Signals& hub)
    : m_setter(hub, { "BtMode", "BT" }, this)
{
}

void Mode::setValue(bool on)
{
    m_setter.write(on ? "ON" : "OFF");
}

} // namespace razero::data::params::bluetooth::params
