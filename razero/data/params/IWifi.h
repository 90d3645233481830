#pragma once

#include "razero/data/params/wifi/INetwork.h"
#include "razero/data/params/wifi/INetworks.h"
#include "razero/data/params/wifi/IPower.h"
#include "razero/data/params/wifi/IStatus.h"

namespace razero::data::params {

// The receiver's Wi-Fi client: state, power, joining a network and the scan.
class IWifi
{
public:
    virtual ~IWifi() = default;

    virtual wifi::IStatus& status() = 0;
    virtual wifi::IPower& power() = 0;
    virtual wifi::INetwork& network() = 0;
    virtual wifi::INetworks& networks() = 0;
};

} // namespace razero::data::params
