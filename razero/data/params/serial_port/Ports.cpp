/*
 * Binds the GET,PORT,SER command to a parser and drops the answer when the receiver disconnects.
 * The control writes into m_response, and data() exposes that same object, so callers see a new
 * answer without fetching data() again.
 */
#include "razero/data/params/serial_port/Ports.h"

#include "razero/data/params/serial_port/ports/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::params::serial_port {

Ports::Ports(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<protocol::command::Format, ports::Command>>(
          hub, m_response))
{
    // Nothing a receiver answered outlives its connection.
    connect(&hub, &receiver::Signals::disconnected, this, [this] {
        // The order matters: the observer may read data() at once and must not meet old port
        // settings.
        m_complex->clear();
        if (m_observer)
            m_observer->disconnected();
    });
}

Ports::~Ports() = default;

receiver::data::control::IComplex& Ports::complex()
{
    return *m_complex;
}

ports::IData& Ports::data()
{
    return m_response;
}

void Ports::attachObserver(razero::data::ports::IDisconnectObserver* observer)
{
    m_observer = observer;
}

} // namespace razero::data::params::serial_port
