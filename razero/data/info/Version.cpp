/*
 * Ties the version command to its parser: the constructor passes m_response to the read, and
 * data() returns that same parser as its interface.
 */
#include "razero/data/info/Version.h"

#include "razero/data/info/version/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::info {

// The command and its format are template arguments, so they are fixed at compile time.
Version::Version(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<protocol::command::Format, version::Command>>(
          hub, m_response))
{
}

Version::~Version() = default;

receiver::data::control::IComplex& Version::complex()
{
    return *m_complex;
}

version::IData& Version::data()
{
    return m_response;
}

} // namespace razero::data::info
