/*
 * Couples a timer-driven message with the parser that holds the relative humidity text. msg()
 * controls the asking; relative() returns the parser's own text.
 */
#include "razero/data/meas/current/Humidity.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/humidity/Command.h"

namespace razero::data::meas::current {

Humidity::Humidity(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<humidity::Command, 10000>(hub, m_response))
{
}

Humidity::~Humidity() = default;

receiver::data::control::IMessage& Humidity::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Humidity::relative()
{
    return m_response.relative();
}

} // namespace razero::data::meas::current
