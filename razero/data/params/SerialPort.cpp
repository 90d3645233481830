/*
 * Creates the port list on the given hub and hands out that same list on each ports() call.
 */
#include "razero/data/params/SerialPort.h"

#include "razero/data/params/serial_port/Ports.h"

namespace razero::data::params {

SerialPort::SerialPort(receiver::Signals& hub)
    : m_ports(std::make_unique<serial_port::Ports>(hub))
{
}

SerialPort::~SerialPort() = default;

serial_port::IPorts& SerialPort::ports()
{
    return *m_ports;
}

} // namespace razero::data::params
