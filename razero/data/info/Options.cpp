/*
 * Ties the options command to its parser: what the read made here parses into m_response is what
 * callers see through data().
 */
#include "razero/data/info/Options.h"

#include "razero/data/info/options/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::info {

// Complex is instantiated here, which keeps its template out of the header.
Options::Options(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<protocol::command::Format, options::Command>>(
          hub, m_response))
{
}

Options::~Options() = default;

receiver::data::control::IComplex& Options::complex()
{
    return *m_complex;
}

options::IData& Options::data()
{
    return m_response;
}

} // namespace razero::data::info
