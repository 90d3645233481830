/*
 * Holds the parameter blocks behind the IParams interface and answers each accessor by
 * dereferencing the matching pointer. The blocks are made once with the object and are not
 * replaced, so whoever holds a reference may keep it as long as this object lives.
 */
#pragma once

#include "razero/data/IParams.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data {

// Owns one object per receiver parameter block, made in the order of the
// accessors and destroyed in the reverse order.
class Params : public IParams
{
public:
    // The hub goes to the constructor of each block.
    explicit Params(receiver::Signals& hub);
    ~Params() override;

    // Not copied: references handed out belong to the blocks of this one object.
    Params(Params const&) = delete;
    Params& operator=(Params const&) = delete;

    // No null check is needed in the accessors: the constructor fills each pointer, and a const
    // unique_ptr cannot be reset or moved from later.
    params::IBluetooth& bluetooth() override { return *m_bluetooth; }
    params::ISerialPort& serialPort() override { return *m_serialPort; }
    params::ITcp& tcp() override { return *m_tcp; }
    params::IRefStation& refStation() override { return *m_refStation; }
    params::IRover& rover() override { return *m_rover; }
    params::ISatellites& satellites() override { return *m_satellites; }
    params::IMessages& messages() override { return *m_messages; }
    params::IBattery& battery() override { return *m_battery; }
    params::IAntenna& antenna() override { return *m_antenna; }
    params::IWifi& wifi() override { return *m_wifi; }
    params::IEthernet& ethernet() override { return *m_ethernet; }
    params::ILed& led() override { return *m_led; }

private:
    // The order of these declarations decides the order of construction, whatever order the
    // initialiser list has.
    std::unique_ptr<params::IBluetooth> const m_bluetooth;
    std::unique_ptr<params::ISerialPort> const m_serialPort;
    std::unique_ptr<params::ITcp> const m_tcp;
    std::unique_ptr<params::IRefStation> const m_refStation;
    std::unique_ptr<params::IRover> const m_rover;
    std::unique_ptr<params::ISatellites> const m_satellites;
    std::unique_ptr<params::IMessages> const m_messages;
    std::unique_ptr<params::IBattery> const m_battery;
    std::unique_ptr<params::IAntenna> const m_antenna;
    std::unique_ptr<params::IWifi> const m_wifi;
    std::unique_ptr<params::IEthernet> const m_ethernet;
    std::unique_ptr<params::ILed> const m_led;
};

} // namespace razero::data
