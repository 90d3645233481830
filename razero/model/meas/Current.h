/*
 * Groups the navigation measurements in one section object. Each measurement is a member handed to
 * the view by pointer, and the section's update, idle and clear signals are relayed to the members
 * by connections made in the constructor. Values do not pass through this class: each measurement
 * observes its own message and refreshes its own texts.
 */
#pragma once

#include "razero/data/meas/ICurrent.h"
#include "razero/model/meas/current/Barometer.h"
#include "razero/model/meas/current/Clock.h"
#include "razero/model/meas/current/Dop.h"
#include "razero/model/meas/current/Heading.h"
#include "razero/model/meas/current/Humidity.h"
#include "razero/model/meas/current/Position.h"
#include "razero/model/meas/current/Rms.h"
#include "razero/model/meas/current/Temperature.h"
#include "razero/model/meas/current/Velocity.h"
#include "receiver/model/control/ExpandedObject.h"
#include "settings/ui/IExpanded.h"

namespace razero::model::meas {

// The navigation data section; its signals go to every measurement in
// property order.
class Current : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::meas::current::Position* position READ position CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Rms* rms READ rms CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Dop* dop READ dop CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Velocity* velocity READ velocity CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Heading* heading READ heading CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Barometer* barometer READ barometer CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Temperature* temperature READ temperature CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Humidity* humidity READ humidity CONSTANT)
    Q_PROPERTY(razero::model::meas::current::Clock* clock READ clock CONSTANT)

public:
    // The measurements keep references to messages obtained through data, so those messages have
    // to outlive the section.
    Current(settings::ui::IExpanded& expanded, data::meas::ICurrent& data);

    // The pointer stays the same for the section's whole life, as CONSTANT promises; new values
    // are announced by the texts inside the measurement.
    current::Position* position() { return &m_position; }
    current::Rms* rms() { return &m_rms; }
    current::Dop* dop() { return &m_dop; }
    current::Velocity* velocity() { return &m_velocity; }
    current::Heading* heading() { return &m_heading; }
    current::Barometer* barometer() { return &m_barometer; }
    current::Temperature* temperature() { return &m_temperature; }
    current::Humidity* humidity() { return &m_humidity; }
    current::Clock* clock() { return &m_clock; }

signals:
    // Relayed signal to signal; a measurement added to the class also needs an entry in the
    // constructor's list to receive it.
    void update();
    void idle();
    void clear();

private:
    // Held by value, so the measurements are created and destroyed with the section and must not
    // be deleted through the pointers handed out.
    current::Position m_position;
    current::Rms m_rms;
    current::Dop m_dop;
    current::Velocity m_velocity;
    current::Heading m_heading;
    current::Barometer m_barometer;
    current::Temperature m_temperature;
    current::Humidity m_humidity;
    current::Clock m_clock;
};

} // namespace razero::model::meas
