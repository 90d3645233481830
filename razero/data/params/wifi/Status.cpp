/*
 * Connects the GET,WIFI,STATUS poll to the parser that the getters of Status read from.
 */
#include "razero/data/params/wifi/Status.h"

#include "razero/data/params/wifi/status/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/ComplexStatus.h"

namespace razero::data::params::wifi {

// The control keeps working on m_response, which is declared first and therefore built before it
// and destroyed after it.
Status::Status(receiver::Signals& hub)
    : m_complex(
          std::make_unique<receiver::data::control::ComplexStatus<razero::protocol::command::Format, status::Command>>(
              hub, m_response, 1000))
{
}

Status::~Status() = default;

} // namespace razero::data::params::wifi
