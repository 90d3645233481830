/*
 * Couples a timer-driven message with the parser that holds the air temperature text. The timer
 * argument is 10000, as for pressure and humidity, against 1000 for position.
 */
#include "razero/data/meas/current/Temperature.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/temperature/Command.h"

namespace razero::data::meas::current {

Temperature::Temperature(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<temperature::Command, 10000>(hub, m_response))
{
}

Temperature::~Temperature() = default;

receiver::data::control::IMessage& Temperature::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Temperature::air()
{
    return m_response.air();
}

} // namespace razero::data::meas::current
