/*
 * Turns one call for a port, a list of names and a period into a series of send signals on the
 * shared hub, or into a single error signal.
 */
#include "razero/data/params/Messages.h"

#include "razero/data/params/messages/Command.h"
#include "razero/data/params/messages/Data.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/LineValue.h"

#include <QByteArrayList>

namespace razero::data::params {

using receiver::data::control::LineValue;

Messages::Messages(receiver::Signals& hub)
    : m_signals(hub)
    , m_data(std::make_unique<messages::Data>())
{
}

// Defined here because the header only forward-declares messages::Data, and unique_ptr needs the
// complete type to delete it.
Messages::~Messages() = default;

void Messages::send(QString const& port, QList<QString> const& names, QString const& period)
{
    QByteArray const portText = port.toLatin1();
    QByteArray const periodText = period.toLatin1();
    QByteArrayList nameTexts;
    nameTexts.reserve(names.size());
    // The check runs on the Latin-1 bytes that go into the command, not on the QString.
    bool safe = LineValue::safeField(portText) && LineValue::safeField(periodText);
    for (QString const& name : names) {
        nameTexts.append(name.toLatin1());
        safe = safe && LineValue::safeField(nameTexts.constLast());
    }
    // Nothing is emitted before all fields have passed: with three names of which the last is
    // refused, no command goes out, not even for the first two.
    if (!safe) {
        emit m_signals.error(LineValue::refusedFieldText());
        return;
    }
    messages::Command command;
    for (QByteArray const& name : std::as_const(nameTexts)) {
        command.formBody(portText, name, periodText);
        emit m_signals.send(razero::protocol::command::Format::defaultCommand(command));
    }
}

messages::IData const& Messages::data() const
{
    return *m_data;
}

} // namespace razero::data::params
