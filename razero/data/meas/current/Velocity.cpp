/*
 * Couples a timer-driven message with the parser of the VTG sentence. Azimuth and velocity are
 * read from the same parser, so starting or stopping msg() affects both.
 */
#include "razero/data/meas/current/Velocity.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/velocity/Command.h"

namespace razero::data::meas::current {

Velocity::Velocity(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<velocity::Command, 1000>(hub, m_response))
{
}

Velocity::~Velocity() = default;

receiver::data::control::IMessage& Velocity::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Velocity::azimuth()
{
    return m_response.azimuth();
}

utils::data::control::IString const& Velocity::velocity()
{
    return m_response.velocity();
}

} // namespace razero::data::meas::current
