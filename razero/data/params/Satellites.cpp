/*
 * Creates the Rtm object on the given hub and hands out that same object on each rtm() call.
 */
#include "razero/data/params/Satellites.h"

#include "razero/data/params/satellites/Rtm.h"

namespace razero::data::params {

Satellites::Satellites(receiver::Signals& hub)
    : m_rtm(std::make_unique<satellites::Rtm>(hub))
{
}

Satellites::~Satellites() = default;

satellites::IRtm& Satellites::rtm()
{
    return *m_rtm;
}

} // namespace razero::data::params
