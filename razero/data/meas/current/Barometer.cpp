/*
 * Couples a timer-driven message with the parser that holds the pressure text. Callers control the
 * asking through msg(), and pressure() just reads what the parser has.
 */
#include "razero/data/meas/current/Barometer.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/barometer/Command.h"

namespace razero::data::meas::current {

Barometer::Barometer(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<barometer::Command, 10000>(hub, m_response))
{
}

Barometer::~Barometer() = default;

receiver::data::control::IMessage& Barometer::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Barometer::pressure()
{
    return m_response.pressure();
}

} // namespace razero::data::meas::current
