/*
 * Ties the identifiers command to its parser: the read is given m_response, the same object that
 * data() hands out.
 */
#include "razero/data/info/Ids.h"

#include "razero/data/info/ids/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::info {

// The concrete Complex type is named only here; the header needs just IComplex.
Ids::Ids(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<protocol::command::Format, ids::Command>>(
          hub, m_response))
{
}

Ids::~Ids() = default;

receiver::data::control::IComplex& Ids::complex()
{
    return *m_complex;
}

ids::IData& Ids::data()
{
    return m_response;
}

} // namespace razero::data::info
