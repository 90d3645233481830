#pragma once

namespace settings::connection::port {

namespace scanner {
class IBluetooth;
} // namespace scanner

// Options of the port scanners.
class IScanner
{
public:
    virtual ~IScanner() = default;

    virtual scanner::IBluetooth& bluetooth() = 0;
};

} // namespace settings::connection::port
