/*
 * Forwards the section's update and idle to the list of serial ports, so the list follows the
 * section's own signals.
 */
#include "razero/model/params/SerialPort.h"

namespace razero::model::params {

SerialPort::SerialPort(settings::ui::IExpanded& expanded, razero::data::params::ISerialPort& data)
    : ExpandedObject(expanded)
    , m_ports(data.ports())
{
    connect(this, &SerialPort::update, &m_ports, &serial_port::Ports::update);
    connect(this, &SerialPort::idle, &m_ports, &serial_port::Ports::idle);
}

} // namespace razero::model::params
