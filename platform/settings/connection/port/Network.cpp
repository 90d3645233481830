/*
 * Presents a single TCP end point as network settings by passing all work to the Tcp member, which
 * gets the group itself, with no level in between.
 */
#include "settings/connection/port/Network.h"

namespace settings::connection::port {

Network::Network(Storage& storage, QString const& group)
    : tcp_(storage, group)
{
}

QVariantMap Network::snapshot(INetwork const& settings)
{
    return Tcp::snapshot(settings.tcp());
}

ITcp& Network::tcp()
{
    return tcp_;
}

ITcp const& Network::tcp() const
{
    return tcp_;
}

QString Network::info() const
{
    return ITcp::info(tcp_);
}

void Network::set(INetwork const& other)
{
    tcp_.set(other.tcp());
}

} // namespace settings::connection::port
