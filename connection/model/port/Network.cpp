/*
 * Adds nothing to the end point editor but the choice of the network settings' TCP part.
 */
#include "connection/model/port/Network.h"

#include "settings/connection/port/INetwork.h"

namespace connection::model::port {

Network::Network(settings::connection::port::INetwork& network, QObject* parent)
    : Tcp(network.tcp(), parent)
{
}

} // namespace connection::model::port
