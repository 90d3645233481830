#include "razero/data/files/Session.h"

#include "razero/data/files/session/Command.h"
#include "razero/data/files/session/FnamePrefix.h"
#include "razero/protocol/command/Format.h"
#include "receiver/Signals.h"
#include "receiver/data/control/Complex.h"

namespace razero::data::files {

using Format = razero::protocol::command::Format;

Session::Session(receiver::Signals& hub)
    : m_signals(hub)
    , m_complex(std::make_unique<receiver::data::control::Complex<Format, session::Command>>(hub, m_response))
{
}

Session::~Session() = default;

receiver::data::control::IComplex& Session::complex()
{
    return *m_complex;
}

session::IData& Session::data()
{
    return m_response;
}

void Session::sendEmmMode(qint64 index)
{
    m_response.setEmmMode(index);
    send();
}

void Session::sendFileDuration(QString const& minutes)
{
    m_response.setFileDuration(minutes);
    send();
}

void Session::sendFnamePrefix(QString const& prefix)
{
    if (!session::FnamePrefix::acceptable(prefix)) {
        emit m_signals.error(session::FnamePrefix::refusedText());
        return;
    }
    m_response.setFnamePrefix(prefix);
    send();
}

void Session::sendFnameMode(qint64 index)
{
    m_response.setFnameMode(index);
    send();
}

void Session::send()
{
    emit m_signals.send(Format::setComplexCommand(session::Command::text, m_response.formedValues()));
    m_complex->request();
}

} // namespace razero::data::files
