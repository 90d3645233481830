/*
 * Couples a timer-driven message with the parser of the GGA sentence. The six texts all come from
 * that one parser, so one request serves them together and one msg() controls them all. The
 * accessors send nothing and return what the parser holds at that moment.
 */
#include "razero/data/meas/current/Position.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/position/Command.h"

namespace razero::data::meas::current {

Position::Position(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<position::Command, 1000>(hub, m_response))
{
}

Position::~Position() = default;

receiver::data::control::IMessage& Position::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Position::lat()
{
    return m_response.lat();
}

utils::data::control::IString const& Position::lon()
{
    return m_response.lon();
}

utils::data::control::IString const& Position::height()
{
    return m_response.height();
}

utils::data::control::IString const& Position::solution()
{
    return m_response.solution();
}

utils::data::control::IString const& Position::age()
{
    return m_response.age();
}

utils::data::control::IString const& Position::refId()
{
    return m_response.refId();
}

} // namespace razero::data::meas::current
