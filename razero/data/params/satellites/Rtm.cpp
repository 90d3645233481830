/*
 * Binds the GET,RTM command to a parser and drops the answer when the receiver disconnects.
 * Callers run the read through complex() and take the lines from data().
 */
#include "razero/data/params/satellites/Rtm.h"

#include "razero/data/params/satellites/rtm/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::params::satellites {

Rtm::Rtm(receiver::Signals& hub)
    : m_complex(std::make_unique<receiver::data::control::Complex<protocol::command::Format, rtm::Command>>(
          hub, m_response))
{
    // Nothing a receiver answered outlives its connection.
    connect(&hub, &receiver::Signals::disconnected, this, [this] {
        // Cleared before the observer is told, so a callback that reads data() does not find the
        // lines of the lost connection.
        m_complex->clear();
        if (m_observer)
            m_observer->disconnected();
    });
}

Rtm::~Rtm() = default;

receiver::data::control::IComplex& Rtm::complex()
{
    return *m_complex;
}

rtm::IData& Rtm::data()
{
    return m_response;
}

void Rtm::attachObserver(razero::data::ports::IDisconnectObserver* observer)
{
    // Null is accepted and turns the notice off.
    m_observer = observer;
}

} // namespace razero::data::params::satellites
