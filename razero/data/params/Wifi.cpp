/*
 * Builds the four Wi-Fi parts, each on the same hub and none given a reference to another, so
 * whatever they share passes through the hub.
 */
#include "razero/data/params/Wifi.h"

#include "razero/data/params/wifi/Network.h"
#include "razero/data/params/wifi/Networks.h"
#include "razero/data/params/wifi/Power.h"
#include "razero/data/params/wifi/Status.h"

namespace razero::data::params {

Wifi::Wifi(receiver::Signals& hub)
    : m_status(std::make_unique<wifi::Status>(hub))
    , m_power(std::make_unique<wifi::Power>(hub))
    , m_network(std::make_unique<wifi::Network>(hub))
    , m_networks(std::make_unique<wifi::Networks>(hub))
{
}

Wifi::~Wifi() = default;

} // namespace razero::data::params
