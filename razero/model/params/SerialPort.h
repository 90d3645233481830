#pragma once

#include "razero/data/params/ISerialPort.h"
#include "razero/model/params/serial_port/Ports.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The serial port section: the receiver's serial ports with their settings.
class SerialPort : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::serial_port::Ports* ports READ ports CONSTANT)

public:
    SerialPort(settings::ui::IExpanded& expanded, razero::data::params::ISerialPort& data);

    serial_port::Ports* ports() { return &m_ports; }

signals:
    void update();
    void idle();

private:
    serial_port::Ports m_ports;
};

} // namespace razero::model::params
