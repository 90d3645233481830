/*
 * Sets up the settings read and the two setters on one hub. m_response is declared before
 * m_complex, so it exists when the constructor passes it on and outlives its user on destruction.
 */
#include "razero/data/params/bluetooth/Params.h"

#include "razero/data/params/bluetooth/Command.h"
#include "razero/data/params/bluetooth/params/Mode.h"
#include "razero/data/params/bluetooth/params/Name.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::params::bluetooth {

Params::Params(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<razero::protocol::command::Format, Command>>(
          hub, m_response))
    , m_mode(std::make_unique<params::Mode>(hub))
    , m_name(std::make_unique<params::Name>(hub))
{
}

Params::~Params() = default;

} // namespace razero::data::params::bluetooth
