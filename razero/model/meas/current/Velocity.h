/*
 * Exposes course and speed as two texts that share one message and are therefore started, stopped
 * and emptied together.
 */
#pragma once

#include "razero/data/meas/current/IVelocity.h"
#include "razero/model/meas/Message.h"
#include "utils/model/control/String.h"

namespace razero::model::meas::current {

// Course and speed over ground from the VTG sentence.
class Velocity : public Message
{
    Q_OBJECT
    Q_PROPERTY(utils::model::control::String* azimuth READ azimuth CONSTANT)
    Q_PROPERTY(utils::model::control::String* velocity READ velocity CONSTANT)

public:
    explicit Velocity(data::meas::current::IVelocity& data);

    utils::model::control::String* azimuth() { return &m_azimuth; }
    // The speed alone; the direction is a separate text in azimuth().
    utils::model::control::String* velocity() { return &m_velocity; }

private:
    // Already initialised from data when the constructor hands its address to show().
    utils::model::control::String m_azimuth;
    utils::model::control::String m_velocity;
};

} // namespace razero::model::meas::current
