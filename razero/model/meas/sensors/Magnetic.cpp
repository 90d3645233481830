/*
 * Connects the magnetometer's readings to their texts and gives the base a way to ask whether they
 * are valid.
 */
#include "razero/model/meas/sensors/Magnetic.h"

namespace razero::model::meas::sensors {

// The lambda captures the object behind data, not the parameter, so it can be called after the
// constructor returns, as long as that object lives.
Magnetic::Magnetic(data::meas::sensors::IMagnetic& data)
    : Sensor(data.msg(), [&data] { return data.valid(); })
    , m_heading(data.heading())
    , m_inductionX(data.inductionX())
    , m_inductionY(data.inductionY())
    , m_inductionZ(data.inductionZ())
    , m_inductionF(data.inductionF())
    , m_accelerationX(data.accelerationX())
    , m_accelerationY(data.accelerationY())
    , m_accelerationZ(data.accelerationZ())
    , m_accelerationF(data.accelerationF())
    , m_temperature(data.temperature())
{
    show({&m_heading, &m_inductionX, &m_inductionY, &m_inductionZ, &m_inductionF, &m_accelerationX,
          &m_accelerationY, &m_accelerationZ, &m_accelerationF, &m_temperature});
}

} // namespace razero::model::meas::sensors
