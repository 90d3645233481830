#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/LineValue.h"
#include "receiver/data/control/dynamic/ICycleAction.h"
#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QObject>

namespace receiver::data::control::dynamic {

// Sends one command per execute() while its caller walks a list; answers
// tagged with the id are heard from start() to stop(). "ANS,CMD,FAILED"
// is reported as an error so that the caller stops; anything else as done.
// A parameter holding a line break or a control character is refused: nothing
// is sent, the status line says why and, while listening, the observer hears
// errorOccured() so that the cycle ends. A connection lost while listening
// ends the cycle the same way.
template <typename Format, typename Cmd>
class CycleAction : public QObject, public ICycleAction
{
public:
    explicit CycleAction(receiver::Signals& hub)
        : m_signals(hub)
        , m_command(commandOf<Cmd>().id, QByteArray())
        , m_text(commandOf<Cmd>().name)
    {
    }

    CycleAction(CycleAction const&) = delete;
    CycleAction& operator=(CycleAction const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void start() override
    {
        m_listening = QObject::connect(&m_signals, &receiver::Signals::responsed,
                                       this, &CycleAction::responsed);
        m_lost = QObject::connect(&m_signals, &receiver::Signals::disconnected, this, [this] {
            if (m_observer)
                m_observer->errorOccured();
        });
    }

    void stop() override
    {
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &CycleAction::responsed);
        QObject::disconnect(m_lost);
        m_listening = {};
        m_lost = {};
    }

    void execute(QByteArray const& param) override
    {
        if (!LineValue::safe(param)) {
            emit m_signals.error(LineValue::refusedText());
            if (m_listening && m_observer)
                m_observer->errorOccured();
            return;
        }
        m_command.name = m_text + param;
        emit m_signals.send(Format::defaultCommand(m_command));
    }

    receiver::protocol::Command const& command() const { return m_command; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            qDebug() << "refused:" << body;
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        if (m_observer)
            m_observer->dataUpdated();
    }

    receiver::Signals& m_signals;
    IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command m_command;
    QByteArray const m_text;
    QMetaObject::Connection m_listening;
    QMetaObject::Connection m_lost;
};

} // namespace receiver::data::control::dynamic
