/*
 * Changes the recording session one value at a time although a write carries all four. Each sender
 * first needs values read from the receiver; send() then applies the change to m_response, which
 * views read, and to m_written, from which the line is formed, and asks for a read-back.
 */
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
    // The next device's session is read anew.
    , m_disconnection(QObject::connect(&hub, &receiver::Signals::disconnected, [this] {
        m_response.forget();
        // Values written to the old device must not become the base of a write to the next one.
        m_written.reset();
    }))
{
}

Session::~Session()
{
    // Session is no QObject that would end the connection by itself; left in place, the lambda
    // would run on a destroyed object.
    QObject::disconnect(m_disconnection);
}

receiver::data::control::IComplex& Session::complex()
{
    return *m_complex;
}

session::IData& Session::data()
{
    return m_response;
}

// While a read-back is out, an earlier answer may still put old values into m_response, so the
// next write builds on m_written. If the duration and then the prefix change before the answer
// comes, the second line still carries the new duration.
template <typename Change>
void Session::send(Change change)
{
    // With no read awaited the values held are what the receiver last said.
    if (!m_complex->asking() || !m_written)
        m_written.emplace(m_response);
    change(*m_written);
    change(m_response);
    emit m_signals.send(Format::setComplexCommand(session::Command::text, m_written->formedValues()));
    // Requested after the write, so the answer can show what the receiver made of it.
    m_complex->request();
}

bool Session::sendEmmMode(qint64 index)
{
    if (!writable())
        return false;
    send([&](session::Response& values) { values.setEmmMode(index); });
    return true;
}

bool Session::sendFileDuration(QString const& minutes)
{
    if (!writable())
        return false;
    send([&](session::Response& values) { values.setFileDuration(minutes); });
    return true;
}

bool Session::sendFnamePrefix(QString const& prefix)
{
    if (!writable())
        return false;
    if (!session::FnamePrefix::acceptable(prefix)) {
        emit m_signals.error(session::FnamePrefix::refusedText());
        return false;
    }
    send([&](session::Response& values) { values.setFnamePrefix(prefix); });
    return true;
}

bool Session::sendFnameMode(qint64 index)
{
    if (!writable())
        return false;
    send([&](session::Response& values) { values.setFnameMode(index); });
    return true;
}

bool Session::writable()
{
    if (m_response.known())
        return true;
    emit m_signals.error(QObject::tr("The record parameters are not read from the receiver yet; nothing is sent"));
    return false;
}

} // namespace razero::data::files
