/*
 * Separates the users of the readings from the class that polls for them. The object from msg()
 * carries the exchange with the sensor, valid() tells whether the last outcome was usable, and the
 * remaining getters hand out references to texts.
 */
#pragma once

#include "receiver/data/control/IMessage.h"
#include "utils/data/control/IString.h"

namespace razero::data::meas::sensors {

// The magnetometer and accelerometer, read every two seconds through msg().
class IMagnetic
{
public:
    virtual ~IMagnetic() = default;

    virtual receiver::data::control::IMessage& msg() = 0;
    // In Magnetic this is false until the first full answer, and false again after a refusal, a
    // short answer or silence.
    virtual bool valid() const = 0;
    virtual utils::data::control::IString const& heading() const = 0;
    virtual utils::data::control::IString const& inductionX() const = 0;
    virtual utils::data::control::IString const& inductionY() const = 0;
    virtual utils::data::control::IString const& inductionZ() const = 0;
    virtual utils::data::control::IString const& inductionF() const = 0;
    virtual utils::data::control::IString const& accelerationX() const = 0;
    virtual utils::data::control::IString const& accelerationY() const = 0;
    virtual utils::data::control::IString const& accelerationZ() const = 0;
    virtual utils::data::control::IString const& accelerationF() const = 0;
    virtual utils::data::control::IString const& temperature() const = 0;
};

} // namespace razero::data::meas::sensors
