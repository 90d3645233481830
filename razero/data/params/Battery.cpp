/*
 * Joins the battery parser to a message that repeats its command every 2000 ms.
 */
#include "razero/data/params/Battery.h"

#include "razero/data/control/MessageByTimer.h"
#include "razero/data/params/battery/Command.h"

namespace razero::data::params {

Battery::Battery(receiver::Signals& hub)
    : m_msg(razero::data::control::complexByTimer<battery::Command, 2000>(hub, m_response))
{
}

Battery::~Battery() = default;

} // namespace razero::data::params
