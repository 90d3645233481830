/*
 * Builds the four Wi-Fi parts and wires them to each other, so that they need not know one
 * another.
 */
#include "razero/model/params/Wifi.h"

namespace razero::model::params {

Wifi::Wifi(settings::ui::IExpanded& expanded, razero::data::params::IWifi& data)
    : ExpandedObject(expanded)
    , m_status(data.status())
    , m_power(data.power())
    , m_network(data.network())
    , m_networks(data.networks())
{
    connect(this, &Wifi::update, &m_status, &wifi::Status::update);
    connect(this, &Wifi::idle, &m_status, &wifi::Status::idle);
    // Power gets its value from the state's signal, not from a request by the section.
    connect(&m_status, &wifi::Status::powerUpdated, &m_power, &wifi::Power::valueUpdated);
    connect(&m_networks, &wifi::Networks::select, &m_network, &wifi::Network::nameUpdated);
}

} // namespace razero::model::params
