/*
 * Declares the owner of the nine current measurements, which share one hub and live as long as
 * this object. The members and accessors use interface types, so the concrete classes are needed
 * in the source file alone.
 */
#pragma once

#include "razero/data/meas/ICurrent.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::meas {

class Current : public ICurrent
{
public:
    // Keep the hub alive longer than this object, since its parts go on using it.
    explicit Current(receiver::Signals& hub);
    ~Current() override;

    Current(Current const&) = delete;
    Current& operator=(Current const&) = delete;

    current::IPosition& position() override;
    current::IRms& rms() override;
    current::IDop& dop() override;
    current::IVelocity& velocity() override;
    current::IHeading& heading() override;
    current::IBarometer& barometer() override;
    current::ITemperature& temperature() override;
    current::IHumidity& humidity() override;
    current::IClock& clock() override;

private:
    // Built in this order, destroyed in the reverse one.
    std::unique_ptr<current::IPosition> const m_position;
    // Each pointer is const, so a part cannot be swapped and a reference taken from an accessor
    // holds until this object is destroyed.
    std::unique_ptr<current::IRms> const m_rms;
    std::unique_ptr<current::IDop> const m_dop;
    std::unique_ptr<current::IVelocity> const m_velocity;
    std::unique_ptr<current::IHeading> const m_heading;
    std::unique_ptr<current::IBarometer> const m_barometer;
    std::unique_ptr<current::ITemperature> const m_temperature;
    std::unique_ptr<current::IHumidity> const m_humidity;
    std::unique_ptr<current::IClock> const m_clock;
};

} // namespace razero::data::meas
