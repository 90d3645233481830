/*
 * Creates the TCP port list on the given hub and returns it by reference.
 */
#include "razero/data/params/Tcp.h"

#include "razero/data/params/tcp/Ports.h"

namespace razero::data::params {

Tcp::Tcp(receiver::Signals& hub)
    : m_ports(std::make_unique<tcp::Ports>(hub))
{
}

Tcp::~Tcp() = default;

tcp::IPorts& Tcp::ports()
{
    return *m_ports;
}

} // namespace razero::data::params
