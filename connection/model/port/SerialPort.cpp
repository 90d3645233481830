/*
 * Joins the port choice and the line parameters into one serial editor. A choice in either leaves
 * as paramUpdated, while update goes down to the parameters alone and makes them announce their
 * names again.
 */
#include "connection/model/port/SerialPort.h"

#include "settings/connection/port/ISerialPort.h"

namespace connection::model::port {

SerialPort::SerialPort(settings::connection::port::ISerialPort& settings, scanner::ISerialPort& scanner,
                       QObject* parent)
    : QObject(parent)
    , m_port(settings.portName(), scanner, this)
    , m_params(settings, this)
{
    connect(this, &SerialPort::update, &m_params, &serial_port::Params::update);
    connect(&m_port, &serial_port::Port::indexUpdated, this, &SerialPort::paramUpdated);
    connect(&m_params, &serial_port::Params::paramUpdated, this, &SerialPort::paramUpdated);
}

} // namespace connection::model::port
