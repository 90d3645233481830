#pragma once

namespace connection {

namespace scanner {
class IBluetooth;
class ISerialPort;
} // namespace scanner

// The scanners behind the lists of the connection page.
class IScanner
{
public:
    virtual ~IScanner() = default;

    virtual scanner::ISerialPort& serialPort() = 0;
    virtual scanner::IBluetooth& bluetooth() = 0;
};

} // namespace connection
