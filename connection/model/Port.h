/*
 * Groups the four port editors behind one object, so that its owner has one signal to watch
 * instead of four. The editors are members handed out by pointer and live exactly as long as this
 * object.
 */
#pragma once

#include "connection/model/port/Bluetooth.h"
#include "connection/model/port/Network.h"
#include "connection/model/port/Proxy.h"
#include "connection/model/port/SerialPort.h"

namespace settings::connection {
class IPort;
}

namespace connection {
class IScanner;
}

namespace connection::model {

// The editors of the next new connection's port settings.
class Port : public QObject
{
    Q_OBJECT
    Q_PROPERTY(connection::model::port::Bluetooth* bluetooth READ bluetooth CONSTANT)
    Q_PROPERTY(connection::model::port::SerialPort* serialPort READ serialPort CONSTANT)
    Q_PROPERTY(connection::model::port::Network* network READ network CONSTANT)
    Q_PROPERTY(connection::model::port::Proxy* proxy READ proxy CONSTANT)

public:
    // Both references must outlive this object: the Bluetooth editor calls the scanner again when
    // it is destroyed.
    Port(settings::connection::IPort& settings, IScanner& scanner, QObject* parent = nullptr);

    port::Bluetooth* bluetooth() { return &m_bluetooth; }
    port::SerialPort* serialPort() { return &m_serialPort; }
    port::Network* network() { return &m_network; }
    port::Proxy* proxy() { return &m_proxy; }

signals:
    // Passed on to the serial port editor, where it ends in the parameters announcing their names
    // again.
    void update();
    // A setting that the description of the new connection shows changed.
    void paramUpdated();

private:
    port::Bluetooth m_bluetooth;
    port::SerialPort m_serialPort;
    port::Network m_network;
    port::Proxy m_proxy;
};

} // namespace connection::model
