/*
 * Shows course and speed from one message; both texts are refreshed once at the start.
 */
#include "razero/model/meas/current/Velocity.h"

namespace razero::model::meas::current {

Velocity::Velocity(data::meas::current::IVelocity& data)
    : Message(data.msg(), Start::ThenRefresh)
    , m_azimuth(data.azimuth())
    , m_velocity(data.velocity())
{
    show({&m_azimuth, &m_velocity});
}

} // namespace razero::model::meas::current
