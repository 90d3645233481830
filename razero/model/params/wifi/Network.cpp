/*
 * Collects a network name and password and sends both to the data object on setConnect, then
 * relays the outcome as signals.
 */
#include "razero/model/params/wifi/Network.h"

namespace razero::model::params::wifi {

Network::Network(razero::data::params::wifi::INetwork& data)
    : m_data(data)
{
    m_data.attachObserver(this);
    // Reads both members when the signal fires, so edits made after it wait for the next
    // setConnect.
    connect(this, &Network::setConnect, this, [this] { m_data.setValue(m_name, m_password); });
    connect(this, &Network::nameUpdated, this, &Network::setName);
}

void Network::setName(QString const& name)
{
    m_name = name;
    emit nameChanged();
}

void Network::setPassword(QString const& password)
{
    m_password = password;
    emit passwordChanged();
}

void Network::validSendOccured()
{
    emit valid();
}

void Network::errorSendOccured()
{
    emit error();
}

void Network::timeoutOccured()
{
    emit timeout();
}

} // namespace razero::model::params::wifi
