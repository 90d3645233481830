/*
 * Reads the table of port outputs and sends the commands that turn outputs off. A name passes
 * acceptable() before it enters a command line, and both turn-offs go out through sendTurnOff(),
 * which notes their place among the hub's turns. older() later compares that place with the read
 * last heard.
 */
#include "razero/data/Ports.h"

#include "razero/data/ports/command/List.h"
#include "razero/data/ports/command/MsgOff.h"
#include "razero/data/ports/command/PrtOff.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Complex.h"
#include "receiver/data/control/LineValue.h"
#include "receiver/protocol/Command.h"
#include "utils/Seq.h"

#include <QObject>

namespace razero::data {

using Format = protocol::command::Format;

Ports::Ports(receiver::Signals& hub)
    : m_signals(hub)
    , m_turns(receiver::data::control::PollTurns::of(hub))
    , m_complex(std::make_unique<receiver::data::control::Complex<Format, ports::command::List>>(hub, m_response))
{
    // The connection is kept because this class is no QObject: nothing would end it by itself, and
    // the lambda would then use a destroyed object.
    m_disconnection = QObject::connect(&m_signals, &receiver::Signals::disconnected, [this] {
        // Emptied before the observer is told, so an observer that looks at the table finds the
        // old outputs gone.
        m_response.clear();
        if (m_observer)
            m_observer->disconnected();
    });
}

Ports::~Ports()
{
    QObject::disconnect(m_disconnection);
}

void Ports::turnOffMsg(QByteArray const& port, QByteArray const& message)
{
    // The message is checked only if the port passes, so at most one error is emitted per call.
    if (!acceptable(port) || !acceptable(message))
        return;
    receiver::protocol::Command const command(QByteArray(ports::command::MsgOff::id),
                                              utils::seq::fmt(QByteArray(ports::command::MsgOff::name), port,
                                                              ",MSG,", message));
    sendTurnOff(Format::defaultCommand(command));
}

void Ports::turnOffPort(QByteArray const& port)
{
    if (!acceptable(port))
        return;
    // ALL stands where turnOffMsg() puts a message name, so one line covers the whole port.
    receiver::protocol::Command const command(QByteArray(ports::command::PrtOff::id),
                                              utils::seq::fmt(QByteArray(ports::command::PrtOff::name), port,
                                                              ",MSG,ALL"));
    sendTurnOff(Format::defaultCommand(command));
}

bool Ports::older() const
{
    quint64 const read = m_turns.lastHeard();
    // With a turn-off noted at 7, a read numbered 5 is older and one numbered 8 is not. A zero
    // from lastHeard() counts as no read, and before the first turn-off the mark is 0, so the
    // result is false.
    return read > 0 && read < m_turnedOffAt;
}

void Ports::sendTurnOff(QByteArray const& line)
{
    emit m_signals.send(line);
    // Taken after the emit, so whatever the send itself adds to the turns is included in the mark.
    m_turnedOffAt = m_turns.asked();
}

receiver::data::control::IComplex& Ports::complex()
{
    return *m_complex;
}

ports::IData& Ports::data()
{
    return m_response;
}

void Ports::attachObserver(ports::IDisconnectObserver* observer)
{
    m_observer = observer;
}

bool Ports::acceptable(QByteArray const& text)
{
    // Commas separate the fields of a command, so a message named GGA,COM2 would add a field to
    // the line.
    if (receiver::data::control::LineValue::safe(text) && !text.contains(',') && !text.contains('$'))
        return true;
    emit m_signals.error(QObject::tr("The port or message name holds a comma, a dollar sign, a line break or a "
                                     "control character and was not sent"));
    return false;
}

} // namespace razero::data
