/*
 * Builds the nine current measurements on one shared signal hub and hands each out by reference.
 * All of them are made in the constructor and kept until destruction, so the accessors need no
 * null check and their references stay valid as long as the Current object. No start() is called
 * here; the user of a part does that.
 */
#include "razero/data/meas/Current.h"

#include "razero/data/meas/current/Barometer.h"
#include "razero/data/meas/current/Clock.h"
#include "razero/data/meas/current/Dop.h"
#include "razero/data/meas/current/Heading.h"
#include "razero/data/meas/current/Humidity.h"
#include "razero/data/meas/current/Position.h"
#include "razero/data/meas/current/Rms.h"
#include "razero/data/meas/current/Temperature.h"
#include "razero/data/meas/current/Velocity.h"

namespace razero::data::meas {

// The hub must outlive this object: Dop, for one, keeps a reference to it and uses it after
// construction.
Current::Current(receiver::Signals& hub)
    : m_position(std::make_unique<current::Position>(hub))
    , m_rms(std::make_unique<current::Rms>(hub))
    , m_dop(std::make_unique<current::Dop>(hub))
    , m_velocity(std::make_unique<current::Velocity>(hub))
    , m_heading(std::make_unique<current::Heading>(hub))
    , m_barometer(std::make_unique<current::Barometer>(hub))
    , m_temperature(std::make_unique<current::Temperature>(hub))
    , m_humidity(std::make_unique<current::Humidity>(hub))
    , m_clock(std::make_unique<current::Clock>(hub))
{
}

Current::~Current() = default;

current::IPosition& Current::position()
{
    return *m_position;
}

current::IRms& Current::rms()
{
    return *m_rms;
}

// Dop is itself the message to start and stop, while the other parts offer theirs through msg().
current::IDop& Current::dop()
{
    return *m_dop;
}

current::IVelocity& Current::velocity()
{
    return *m_velocity;
}

current::IHeading& Current::heading()
{
    return *m_heading;
}

current::IBarometer& Current::barometer()
{
    return *m_barometer;
}

current::ITemperature& Current::temperature()
{
    return *m_temperature;
}

current::IHumidity& Current::humidity()
{
    return *m_humidity;
}

current::IClock& Current::clock()
{
    return *m_clock;
}

} // namespace razero::data::meas
