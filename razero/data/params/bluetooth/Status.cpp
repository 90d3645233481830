/*
 * Connects the polling object to the response that state() reads; m_response must stay declared
 * before m_complex, which is constructed with it.
 */
#include "razero/data/params/bluetooth/Status.h"

#include "razero/data/params/bluetooth/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/ComplexStatus.h"

namespace razero::data::params::bluetooth {

Status::Status(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::ComplexStatus<razero::protocol::command::Format, Command>>(
          hub, m_response, 5000))
{
}

Status::~Status() = default;

} // namespace razero::data::params::bluetooth
