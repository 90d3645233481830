#pragma once

#include "connection/model/port/serial_port/Params.h"
#include "connection/model/port/serial_port/Port.h"

namespace connection::model::port {

// The serial port and line parameters of the next new connection.
class SerialPort : public QObject
{
    Q_OBJECT
    Q_PROPERTY(connection::model::port::serial_port::Port* port READ port CONSTANT)
    Q_PROPERTY(connection::model::port::serial_port::Params* params READ params CONSTANT)

public:
    SerialPort(settings::connection::port::ISerialPort& settings, scanner::ISerialPort& scanner,
               QObject* parent = nullptr);

    serial_port::Port* port() { return &m_port; }
    serial_port::Params* params() { return &m_params; }

signals:
    void update();
    void idle();
    // The port or a line parameter was chosen.
    void paramUpdated();

private:
    serial_port::Port m_port;
    serial_port::Params m_params;
};

} // namespace connection::model::port
