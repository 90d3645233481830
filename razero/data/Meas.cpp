/*
 * Builds the current measurements and the sensors on the same hub and lends them out through their
 * interfaces; the caller owns neither.
 */
#include "razero/data/Meas.h"

#include "razero/data/meas/Current.h"
#include "razero/data/meas/Sensors.h"

namespace razero::data {

Meas::Meas(receiver::Signals& hub)
    : m_current(std::make_unique<meas::Current>(hub))
    , m_sensors(std::make_unique<meas::Sensors>(hub))
{
}

Meas::~Meas() = default;

meas::ICurrent& Meas::current()
{
    return *m_current;
}

meas::ISensors& Meas::sensors()
{
    return *m_sensors;
}

} // namespace razero::data
