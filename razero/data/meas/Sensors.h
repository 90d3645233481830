/*
 * Declares the owner of the two sensor parts, which callers reach through their interfaces.
 */
#pragma once

#include "razero/data/meas/ISensors.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas {

class Sensors : public ISensors
{
public:
    explicit Sensors(receiver::Signals& hub);
    ~Sensors() override;

    Sensors(Sensors const&) = delete;
    Sensors& operator=(Sensors const&) = delete;

    sensors::IWeather& weather() override;
    sensors::IMagnetic& magnetic() override;

private:
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<sensors::IWeather> const m_weather;
    // Set once in the constructor and const, so the reference from magnetic() holds until
    // destruction.
    std::unique_ptr<sensors::IMagnetic> const m_magnetic;
};

} // namespace razero::data::meas
