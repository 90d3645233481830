/*
 * Owns one serial port scanner and one Bluetooth scanner and lends them out by reference, so a
 * borrower such as the port editors must be gone before this object is.
 */
#include "connection/Scanner.h"

#include "settings/connection/port/IScanner.h"
#include "settings/connection/port/scanner/IBluetooth.h"

namespace connection {

Scanner::Scanner(settings::connection::port::IScanner& settings, settings::connection::port::IBluetooth& bluetooth,
                 scanner::SerialPort::Source serialPorts)
    : m_serialPort(std::move(serialPorts))
    , m_bluetooth(settings.bluetooth().listMode(), bluetooth)
{
}

scanner::ISerialPort& Scanner::serialPort()
{
    return m_serialPort;
}

scanner::IBluetooth& Scanner::bluetooth()
{
    return m_bluetooth;
}

} // namespace connection
