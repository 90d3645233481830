/*
 * Holds the Wi-Fi status, power, network and scan objects behind their interfaces and lends them
 * out by reference. Ownership stays here, so callers must neither delete a part nor keep its
 * reference beyond the life of this object.
 */
#pragma once

#include "razero/data/params/IWifi.h"
#include "receiver/Signals.h"

#include <memory>

namespace razero::data::params {

// The receiver's Wi-Fi client.
class Wifi : public IWifi
{
public:
    explicit Wifi(receiver::Signals& hub);
    ~Wifi() override;

    wifi::IStatus& status() override { return *m_status; }
    wifi::IPower& power() override { return *m_power; }
    wifi::INetwork& network() override { return *m_network; }
    wifi::INetworks& networks() override { return *m_networks; }

private:
    std::unique_ptr<wifi::IStatus> const m_status;
    std::unique_ptr<wifi::IPower> const m_power;
    std::unique_ptr<wifi::INetwork> const m_network;
    std::unique_ptr<wifi::INetworks> const m_networks;
};

} // namespace razero::data::params
