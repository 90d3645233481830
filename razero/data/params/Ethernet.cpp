/*
 * Builds the port's status object from the hub, keeping its concrete class out of the header.
 */
#include "razero/data/params/Ethernet.h"

#include "razero/data/params/ethernet/Status.h"

namespace razero::data::params {

Ethernet::Ethernet(receiver::Signals& hub)
    : m_status(std::make_unique<ethernet::Status>(hub))
{
}

Ethernet::~Ethernet() = default;

} // namespace razero::data::params
