/*
 * Couples a timer-driven message with the GST parser. Callers start it through msg() and read the
 * text through rms().
 */
#include "razero/data/meas/current/Rms.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/meas/current/rms/Command.h"

namespace razero::data::meas::current {

Rms::Rms(receiver::Signals& hub)
    : m_msg(razero::data::control::messageByTimer<rms::Command, 1000>(hub, m_response))
{
}

Rms::~Rms() = default;

receiver::data::control::IMessage& Rms::msg()
{
    return *m_msg;
}

utils::data::control::IString const& Rms::rms()
{
    return m_response.rms();
}

} // namespace razero::data::meas::current
