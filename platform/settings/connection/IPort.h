#pragma once

#include "settings/connection/port/IBluetooth.h"
#include "settings/connection/port/INetwork.h"
#include "settings/connection/port/IProxy.h"
#include "settings/connection/port/IRecent.h"
#include "settings/connection/port/IRecentObserver.h"
#include "settings/connection/port/IScanner.h"
#include "settings/connection/port/ISerialPort.h"
#include "settings/connection/port/IStartModes.h"
#include "settings/connection/port/scanner/IBluetooth.h"

namespace settings::connection {

// The port settings of every connection kind, in their three roles, the list
// of recent connections and the scanner options.
class IPort
{
public:
    virtual ~IPort() = default;

    virtual port::IStartModes<port::IBluetooth>& bluetooth() = 0;
    virtual port::IStartModes<port::INetwork>& network() = 0;
    virtual port::IStartModes<port::IProxy>& proxy() = 0;
    virtual port::IStartModes<port::ISerialPort>& serialPort() = 0;
    virtual port::IRecent& recent() = 0;
    virtual port::IScanner& scanner() = 0;
};

} // namespace settings::connection
