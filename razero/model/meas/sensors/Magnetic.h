/*
 * Presents one sensor message as a set of texts: the heading, two vectors by axis with a total
 * each, and a temperature. The constructor hands the message and the validity check to Sensor.
 * This class adds the texts and updateParams(), which lets outside code trigger the refresh
 * without waiting for an answer.
 */
#pragma once

#include "razero/data/meas/sensors/IMagnetic.h"
#include "razero/model/meas/sensors/Sensor.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::sensors {

// The magnetometer and accelerometer: heading, induction and acceleration per
// axis with their totals, and the sensor's temperature.
class Magnetic : public Sensor
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* heading READ heading CONSTANT)
    Q_PROPERTY(utils::model::control::String* inductionX READ inductionX CONSTANT)
    Q_PROPERTY(utils::model::control::String* inductionY READ inductionY CONSTANT)
    Q_PROPERTY(utils::model::control::String* inductionZ READ inductionZ CONSTANT)
    Q_PROPERTY(utils::model::control::String* inductionF READ inductionF CONSTANT)
    Q_PROPERTY(utils::model::control::String* accelerationX READ accelerationX CONSTANT)
    Q_PROPERTY(utils::model::control::String* accelerationY READ accelerationY CONSTANT)
    Q_PROPERTY(utils::model::control::String* accelerationZ READ accelerationZ CONSTANT)
    Q_PROPERTY(utils::model::control::String* accelerationF READ accelerationF CONSTANT)
    Q_PROPERTY(utils::model::control::String* temperature READ temperature CONSTANT)

public:
    // data is used beyond the constructor, by the validity check given to Sensor, and has to
    // outlive this object.
    explicit Magnetic(data::meas::sensors::IMagnetic& data);

    // Takes the validity from the data, announces it and refreshes the texts.
    void updateParams() { refresh(); }

    // Returned whether or not the readings are valid; the validity check goes to Sensor and does
    // not affect the pointer.
    utils::model::control::String* heading() { return &m_heading; }
    utils::model::control::String* inductionX() { return &m_inductionX; }
    utils::model::control::String* inductionY() { return &m_inductionY; }
    utils::model::control::String* inductionZ() { return &m_inductionZ; }
    // A value of its own from the data; nothing here computes it from the three axes.
    utils::model::control::String* inductionF() { return &m_inductionF; }
    utils::model::control::String* accelerationX() { return &m_accelerationX; }
    utils::model::control::String* accelerationY() { return &m_accelerationY; }
    utils::model::control::String* accelerationZ() { return &m_accelerationZ; }
    utils::model::control::String* accelerationF() { return &m_accelerationF; }
    // The sensor's own temperature, separate from the air temperature in current::Temperature.
    utils::model::control::String* temperature() { return &m_temperature; }

private:
    // The constructor passes the texts to show() in this order; a new one needs a property, an
    // accessor, an initialiser and an entry there.
    utils::model::control::String m_heading;
    utils::model::control::String m_inductionX;
    utils::model::control::String m_inductionY;
    utils::model::control::String m_inductionZ;
    utils::model::control::String m_inductionF;
    // Independent of the induction texts, though all are refreshed together because they share one
    // message.
    utils::model::control::String m_accelerationX;
    utils::model::control::String m_accelerationY;
    utils::model::control::String m_accelerationZ;
    utils::model::control::String m_accelerationF;
    utils::model::control::String m_temperature;
};

} // namespace razero::model::meas::sensors
