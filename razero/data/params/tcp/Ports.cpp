/*
 * Sets up the repeated GET,PORT,IP read, whose answers the parser turns into rows.
 */
#include "razero/data/params/tcp/Ports.h"

#include "razero/data/params/tcp/ports/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/ComplexStatus.h"

namespace razero::data::params::tcp {

// m_response is already built when its reference is passed, since it is declared before m_complex.
Ports::Ports(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::ComplexStatus<protocol::command::Format, ports::Command>>(
          hub, m_response, period))
{
}

Ports::~Ports() = default;

receiver::data::control::IComplexStatus& Ports::complex()
{
    return *m_complex;
}

ports::IData& Ports::data()
{
    return m_response;
}

} // namespace razero::data::params::tcp
