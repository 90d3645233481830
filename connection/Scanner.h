#pragma once

#include "connection/IScanner.h"
#include "connection/scanner/Bluetooth.h"
#include "connection/scanner/SerialPort.h"

namespace settings::connection::port {
class IScanner;
}

namespace connection {

// Both scanners of the connection page.
class Scanner final : public IScanner
{
public:
    // bluetooth: the settings of the next new connection, where the device
    // the user picks is written. serialPorts gives the ports present.
    Scanner(settings::connection::port::IScanner& settings, settings::connection::port::IBluetooth& bluetooth,
            scanner::SerialPort::Source serialPorts = &scanner::serial_port::Entry::available);

    scanner::ISerialPort& serialPort() override;
    scanner::IBluetooth& bluetooth() override;

private:
    scanner::SerialPort m_serialPort;
    scanner::Bluetooth m_bluetooth;
};

} // namespace connection
