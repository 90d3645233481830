#pragma once

#include "razero/data/params/IWifi.h"
#include "razero/model/params/wifi/Network.h"
#include "razero/model/params/wifi/Networks.h"
#include "razero/model/params/wifi/Power.h"
#include "razero/model/params/wifi/Status.h"
#include "receiver/model/control/ExpandedObject.h"

namespace razero::model::params {

// The Wi-Fi section. Only the state is polled by the section; the power
// follows the state, and a network picked from the list becomes the one to
// join.
class Wifi : public receiver::model::control::ExpandedObject
{
    Q_OBJECT
    Q_PROPERTY(razero::model::params::wifi::Status* status READ status CONSTANT)
    Q_PROPERTY(razero::model::params::wifi::Power* power READ power CONSTANT)
    Q_PROPERTY(razero::model::params::wifi::Network* network READ network CONSTANT)
    Q_PROPERTY(razero::model::params::wifi::Networks* networks READ networks CONSTANT)

public:
    Wifi(settings::ui::IExpanded& expanded, razero::data::params::IWifi& data);

    wifi::Status* status() { return &m_status; }
    wifi::Power* power() { return &m_power; }
    wifi::Network* network() { return &m_network; }
    wifi::Networks* networks() { return &m_networks; }

signals:
    void update();
    void idle();

private:
    wifi::Status m_status;
    wifi::Power m_power;
    wifi::Network m_network;
    wifi::Networks m_networks;
};

} // namespace razero::model::params
