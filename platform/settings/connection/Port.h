/*
 * Gathers the port settings, the recent list and the scanner options as members held by value, so
 * one object owns them and the accessors lend out interface references.
 */
#pragma once

#include "settings/connection/IPort.h"
#include "settings/connection/port/Bluetooth.h"
#include "settings/connection/port/Network.h"
#include "settings/connection/port/Proxy.h"
#include "settings/connection/port/Recent.h"
#include "settings/connection/port/Scanner.h"
#include "settings/connection/port/SerialPort.h"
#include "settings/connection/port/StartModes.h"

namespace settings::connection {

// The port settings stored below one group: "serialPort", "bluetooth",
// "network", "proxy" (each with "new", "last", "confirmed"), "recent" and
// "scanner".
class Port final : public IPort
{
public:
    // The storage is kept by reference, in recent_ for one, so it has to outlive this object.
    Port(Storage& storage, QString const& group);

    port::IStartModes<port::IBluetooth>& bluetooth() override;
    port::IStartModes<port::INetwork>& network() override;
    port::IStartModes<port::IProxy>& proxy() override;
    port::IStartModes<port::ISerialPort>& serialPort() override;
    port::IRecent& recent() override;
    port::IScanner& scanner() override;

private:
    // The first argument is the class that does the storing; the second names the interface in the
    // accessor's return type, here IBluetooth for bluetooth().
    port::StartModes<port::Bluetooth, port::IBluetooth> bluetooth_;
    port::StartModes<port::Network, port::INetwork> network_;
    port::StartModes<port::Proxy, port::IProxy> proxy_;
    port::StartModes<port::SerialPort, port::ISerialPort> serialPort_;
    port::Recent recent_;
    port::Scanner scanner_;
};

} // namespace settings::connection
