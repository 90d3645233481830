/*
 * Declares the access points through which a view reaches each block of receiver parameters by
 * interface, without knowing the class behind it.
 */
#pragma once

#include "razero/data/params/IAntenna.h"
#include "razero/data/params/IBattery.h"
#include "razero/data/params/IBluetooth.h"
#include "razero/data/params/IEthernet.h"
#include "razero/data/params/ILed.h"
#include "razero/data/params/IMessages.h"
#include "razero/data/params/IRefStation.h"
#include "razero/data/params/IRover.h"
#include "razero/data/params/ISatellites.h"
#include "razero/data/params/ISerialPort.h"
#include "razero/data/params/ITcp.h"
#include "razero/data/params/IWifi.h"

namespace razero::data {

// The receiver settings and states that the parameter views show.
class IParams
{
public:
    // Virtual, so an implementation can be deleted through a pointer to this interface.
    virtual ~IParams() = default;

    // Each accessor returns a reference, so an implementation must have the block ready whenever
    // it is asked: there is no null to report a missing one.
    virtual params::IBluetooth& bluetooth() = 0;
    virtual params::ISerialPort& serialPort() = 0;
    virtual params::ITcp& tcp() = 0;
    virtual params::IRefStation& refStation() = 0;
    virtual params::IRover& rover() = 0;
    virtual params::ISatellites& satellites() = 0;
    virtual params::IMessages& messages() = 0;
    virtual params::IBattery& battery() = 0;
    virtual params::IAntenna& antenna() = 0;
    virtual params::IWifi& wifi() = 0;
    virtual params::IEthernet& ethernet() = 0;
    virtual params::ILed& led() = 0;
};

} // namespace razero::data
