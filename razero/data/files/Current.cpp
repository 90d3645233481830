/*
 * Controls the file being recorded. A poller built on the Info command feeds m_response, which
 * views read through data(), while close, start and stop only emit a finished line on the shared
 * hub. The close and stop lines do not vary and are formed once in the constructor; the start line
 * is formed on each call, since it carries the period.
 */
#include "razero/data/files/Current.h"

#include "razero/data/files/current/command/Close.h"
#include "razero/data/files/current/command/Info.h"
#include "razero/data/files/current/command/Start.h"
#include "razero/data/files/current/command/Stop.h"
#include "razero/protocol/command/Format.h"
#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/ComplexStatus.h"
#include "receiver/data/control/LineValue.h"

namespace razero::data::files {

using Format = razero::protocol::command::Format;
using receiver::data::control::commandOf;

Current::Current(receiver::Signals& hub)
    : m_signals(hub)
    , m_complex(std::make_unique<receiver::data::control::ComplexStatus<Format, current::command::Info>>(
          hub, m_response, 2000))
    , m_close(Format::defaultCommand(commandOf<current::command::Close>()))
    , m_stop(Format::defaultCommand(commandOf<current::command::Stop>()))
{
}

Current::~Current() = default;

receiver::data::control::IComplexStatus& Current::complex()
{
    return *m_complex;
}

current::IData& Current::data()
{
    return m_response;
}

void Current::closeFile() const
{
    emit m_signals.send(m_close);
}

void Current::startDefaultMessages(QString const& period) const
{
    // The check runs on the same Latin-1 bytes that are sent, not on the QString they came from.
    QByteArray const value = period.toLatin1();
    if (!receiver::data::control::LineValue::safe(value)) {
        emit m_signals.error(receiver::data::control::LineValue::refusedText());
        return;
    }
    receiver::protocol::Command command = commandOf<current::command::Start>();
    // The name already ends with a comma, so a period of "1" gives "$SET,PORT,FILE,MSG,MSM_NME,1".
    command.name += value;
    emit m_signals.send(Format::defaultCommand(command));
}

void Current::stopDefaultMessages() const
{
    emit m_signals.send(m_stop);
}

} // namespace razero::data::files
