/*
 * Builds the parameters and the status from the same hub; the concrete classes are named here,
 * while the header shows only interfaces.
 */
#include "razero/data/params/Bluetooth.h"

#include "razero/data/params/bluetooth/Params.h"
#include "razero/data/params/bluetooth/Status.h"

namespace razero::data::params {

Bluetooth::Bluetooth(receiver::Signals& hub)
    : m_params(std::make_unique<bluetooth::Params>(hub))
    , m_status(std::make_unique<bluetooth::Status>(hub))
{
}

Bluetooth::~Bluetooth() = default;

} // namespace razero::data::params
