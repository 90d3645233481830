/*
 * Holds the navigation and sensor section models and exposes them as constant properties, with
 * three signals that the constructor wires to both.
 */
#pragma once

#include "razero/data/IMeas.h"
#include "razero/model/meas/Current.h"
#include "razero/model/meas/Sensors.h"
#include "settings/receiver/razero/IMeas.h"

#include <QObject>

namespace razero::model {

// The measurements: navigation data and sensors, each its own section.
class Meas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::meas::Current* current READ current CONSTANT)
    Q_PROPERTY(razero::model::meas::Sensors* sensors READ sensors CONSTANT)

public:
    // Both arguments are only asked for their section parts; this class keeps no reference to them
    // itself.
    Meas(settings::receiver::razero::IMeas& settings, data::IMeas& data);

    meas::Current* current() { return &m_current; }
    meas::Sensors* sensors() { return &m_sensors; }

signals:
    void update();
    void idle();
    void clear();

private:
    meas::Current m_current;
    meas::Sensors m_sensors;
};

} // namespace razero::model
