/*
 * Couples a timer-driven message with the parser that holds the heading text. Asking is controlled
 * through msg(), and value() reads the parser without sending anything.
 */
#include "razero/data/meas/current/Heading.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/heading/Command.h"

namespace razero::data::meas::current {

Heading::Heading(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<heading::Command, 1000>(hub, m_response))
{
}

Heading::~Heading() = default;

receiver::data::control::IMessage& Heading::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Heading::value()
{
    return m_response.value();
}

} // namespace razero::data::meas::current
