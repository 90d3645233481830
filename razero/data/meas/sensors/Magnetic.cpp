/*
 * Polls the sensor on a timer and hands out the parsed fields. The constructor joins a timed
 * message to the parser m_response, which stores what each answer brings. The getters parse
 * nothing: they pick a stored text by its field descriptor, so a caller sees the state left by the
 * last answer, refusal or silence.
 */
#include "razero/data/meas/sensors/Magnetic.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/sensors/magnetic/Command.h"

namespace razero::data::meas::sensors {

// The parser is passed on here, so it must already be built; its place before m_msg in the class
// sees to that.
Magnetic::Magnetic(receiver::Signals& hub)
    : m_msg(razero::data::control::complexByTimer<magnetic::Command, period>(hub, m_response))
{
}

Magnetic::~Magnetic() = default;

receiver::data::control::IMessage& Magnetic::msg()
{
    return *m_msg;
}

bool Magnetic::valid() const
{
    return m_response.valid();
}

utils::data::control::IString const& Magnetic::heading() const
{
    return m_response.text<magnetic::Head>();
}

utils::data::control::IString const& Magnetic::inductionX() const
{
    return m_response.text<magnetic::IndX>();
}

utils::data::control::IString const& Magnetic::inductionY() const
{
    return m_response.text<magnetic::IndY>();
}

utils::data::control::IString const& Magnetic::inductionZ() const
{
    return m_response.text<magnetic::IndZ>();
}

utils::data::control::IString const& Magnetic::inductionF() const
{
    return m_response.text<magnetic::IndF>();
}

// AccX has index 5, so this is the sixth number of the answer, after the heading and the four
// induction values.
utils::data::control::IString const& Magnetic::accelerationX() const
{
    return m_response.text<magnetic::AccX>();
}

utils::data::control::IString const& Magnetic::accelerationY() const
{
    return m_response.text<magnetic::AccY>();
}

utils::data::control::IString const& Magnetic::accelerationZ() const
{
    return m_response.text<magnetic::AccZ>();
}

utils::data::control::IString const& Magnetic::accelerationF() const
{
    return m_response.text<magnetic::AccF>();
}

utils::data::control::IString const& Magnetic::temperature() const
{
    return m_response.text<magnetic::Temp>();
}

} // namespace razero::data::meas::sensors
