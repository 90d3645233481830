/*
 * Holds the two sensors of the section and exposes them to the view; a signal emitted here is
 * passed to both.
 */
#pragma once

#include "razero/data/meas/ISensors.h"
#include "razero/model/meas/sensors/Magnetic.h"
#include "razero/model/meas/sensors/Weather.h"
#include "receiver/model/control/ExpandedObject.h"
#include "settings/ui/IExpanded.h"

namespace razero::model::meas {

// The sensors section; its signals go to the weather station, then to the
// magnetometer.
class Sensors : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::meas::sensors::Weather* weather READ weather CONSTANT)
    Q_PROPERTY(razero::model::meas::sensors::Magnetic* magnetic READ magnetic CONSTANT)

public:
    // Magnetic keeps a reference to what data.magnetic() returns, so that object has to outlive
    // the section.
    Sensors(settings::ui::IExpanded& expanded, data::meas::ISensors& data);

    sensors::Weather* weather() { return &m_weather; }
    sensors::Magnetic* magnetic() { return &m_magnetic; }

signals:
    void update();
    void idle();
    void clear();

private:
    // Members rather than heap objects: the returned pointers are valid only while the section
    // exists.
    sensors::Weather m_weather;
    sensors::Magnetic m_magnetic;
};

} // namespace razero::model::meas
