#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/Asked.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/Enum.h"
#include "receiver/data/control/ICombo.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDebug>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace receiver::data::control {

// One receiver parameter chosen from a fixed list. Reads with GET, writes the
// chosen key with SET; the classifier sorts the answers to a write. Besides
// `id` and `name` the descriptor gives `static QString title()` and
// `static Enum::Values enumValues()`.
//
// A write waits for its verdict 2000 ms twice, or as long as the Wait it
// is built with says; then the observer hears timeoutOccured(), so that
// every write ends, with its verdict or its time-out. A verdict that comes
// later is told all the same (a refusal says itself, an acceptance ends what
// the time-out said), and the choice is read again after it.
//
// Reads and writes take their places at the device among the hub's turns
// (PollTurns), which match each answer to what it answers in the order it
// went (Asked): every verdict is its own write's.
template <typename Format, typename Cmd>
class Combo : public QObject, public ICombo
{
public:
    using Classifier = std::function<std::optional<bool>(QByteArrayView)>;

    // How long a write waits for its verdict: `count` times `timeout` ms.
    struct Wait
    {
        int timeout = 2000;
        std::uint8_t count = 2;
    };

    Combo(receiver::Signals& hub, Classifier classify)
        : Combo(hub, std::move(classify), Wait{})
    {
    }

    Combo(receiver::Signals& hub, Classifier classify, Wait wait)
        : m_signals(hub)
        , m_command(commandOf<Cmd>())
        , m_request(Format::getCommand(m_command))
        , m_classify(std::move(classify))
        , m_turns(PollTurns::of(hub))
        , m_data(Cmd::enumValues())
        , m_waiter(wait.timeout, wait.count)
    {
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &Combo::disconnected);
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Combo::setSilence);
    }

    Combo(Combo const&) = delete;
    Combo& operator=(Combo const&) = delete;

    void attachObserver(IReadWriteObserver* observer) override { m_observer = observer; }

    void request() override
    {
        listen();
        m_asked.read(m_request);
    }

    void set(qint64 index) override
    {
        // A position outside the list names no key: nothing is sent.
        if (index < 0 || index >= m_data.size()) {
            qDebug() << "choice index" << index << "outside the list of" << m_data.size()
                     << "for" << m_command.id << ": nothing sent";
            return;
        }
        listen();
        m_asked.write(Format::setCommand(m_command, m_data.value(index)));
    }

    IEnum const& data() const override { return m_data; }

private:
    void listen()
    {
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Combo::responsed, Qt::UniqueConnection);
    }

    // Every answer of the hub while something asked may be answered.
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        std::optional<bool> const verdict = prefix == m_command.id ? m_classify(body) : std::nullopt;
        m_asked.hand(
            prefix, verdict.has_value(),
            [this] { QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Combo::responsed); },
            [&] { read(body); }, [&] { written(verdict); }, [&] { late(verdict); });
    }

    void read(QByteArray const& body)
    {
        m_data.set(&Cmd::title, QString::fromUtf8(body));
        if (m_observer)
            m_observer->dataUpdated();
    }

    void written(std::optional<bool> const& verdict)
    {
        // A plain value counts as accepted: the observer reads the choice back.
        if (!m_observer)
            return;
        if (verdict.value_or(true))
            m_observer->validSendOccured();
        else
            m_observer->errorSendOccured();
    }

    // A verdict after the time-out: told, then the choice is read. A value
    // that answers the write late is left to that read.
    void late(std::optional<bool> const& verdict)
    {
        if (verdict.has_value())
            written(verdict);
        request();
    }

    void disconnected()
    {
        m_asked.clear();
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Combo::responsed);
    }

    void setSilence()
    {
        // A slow receiver may still answer the write.
        m_asked.timedOut();
        if (m_observer)
            m_observer->timeoutOccured();
    }

    receiver::Signals& m_signals;
    IReadWriteObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    Classifier const m_classify;
    // Made before the answers are subscribed to, so that they have heard
    // each answer first.
    PollTurns& m_turns;
    Enum m_data;
    utils::ResponseWaiter m_waiter;
    Asked m_asked{ m_turns, *this, m_command.id, &m_waiter };
};

} // namespace receiver::data::control
