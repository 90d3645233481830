/*
 * Couples a timer-driven message with the parser of the ZDA sentence. Time and date come from that
 * one parser, so a single request serves both.
 */
#include "razero/data/meas/current/Clock.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/clock/Command.h"

namespace razero::data::meas::current {

Clock::Clock(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<clock::Command, 1000>(hub, m_response))
{
}

Clock::~Clock() = default;

receiver::data::control::IMessage& Clock::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Clock::time()
{
    return m_response.time();
}

utils::data::control::IString const& Clock::date()
{
    return m_response.date();
}

} // namespace razero::data::meas::current
