#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/LineValue.h"
#include "receiver/data/control/dynamic/IAction.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

namespace receiver::data::control::dynamic {

// Sends one command whose text is the descriptor's `name` followed by the
// parameter, and reports the first answer tagged with the id: "ANS,CMD,FAILED"
// as an error, anything else as done. A parameter holding a line break or a
// control character is refused: nothing is sent, the status line says why
// and the observer hears errorOccured().
template <typename Format, typename Cmd>
class Action : public QObject, public IAction
{
public:
    explicit Action(receiver::Signals& hub)
        : m_signals(hub)
        , m_command(commandOf<Cmd>().id, QByteArray())
        , m_text(commandOf<Cmd>().name)
    {
    }

    Action(Action const&) = delete;
    Action& operator=(Action const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void execute(QByteArray const& param) override
    {
        if (!LineValue::safe(param)) {
            emit m_signals.error(LineValue::refusedText());
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Action::responsed,
                         Qt::UniqueConnection);
        m_command.name = m_text + param;
        emit m_signals.send(Format::defaultCommand(m_command));
    }

    receiver::protocol::Command const& command() const { return m_command; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Action::responsed);
        if (!m_observer)
            return;
        if (body == QByteArrayView("ANS,CMD,FAILED"))
            m_observer->errorOccured();
        else
            m_observer->dataUpdated();
    }

    receiver::Signals& m_signals;
    IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command m_command;
    QByteArray const m_text;
};

} // namespace receiver::data::control::dynamic
