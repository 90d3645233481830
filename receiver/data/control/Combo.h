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
// A write may wait for its verdict: built with a Wait, silence after a SET
// ends the write once the waiter runs out and the observer hears
// timeoutOccured(); an answer that comes later makes the choice be read
// again. Without one a write stays open until an answer comes.
//
// Reads and writes take their places at the device among the hub's turns
// (PollTurns), which match each answer to what it answers in the order it
// went. A read asked again before the earlier one is answered passes over
// the earlier one's answer and shows only the last, so that a choice read
// before a later write never shows over the one read after it; a read the
// device was silent on for the hold keeps nothing back. On the hub's
// disconnected() what was asked is dropped.
template <typename Format, typename Cmd>
class Combo : public QObject, public ICombo
{
public:
    using Classifier = std::function<std::optional<bool>(QByteArrayView)>;

    struct Wait
    {
        int timeout = 0;
        std::uint8_t count = 0;
    };

    Combo(receiver::Signals& hub, Classifier classify)
        : m_signals(hub)
        , m_command(commandOf<Cmd>())
        , m_request(Format::getCommand(m_command))
        , m_classify(std::move(classify))
        , m_turns(PollTurns::of(hub))
        , m_data(Cmd::enumValues())
    {
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &Combo::disconnected);
    }

    Combo(receiver::Signals& hub, Classifier classify, Wait wait)
        : Combo(hub, std::move(classify))
    {
        m_waiter.emplace(wait.timeout, wait.count);
        QObject::connect(&*m_waiter, &utils::ResponseWaiter::idle, this, &Combo::setSilence);
    }

    Combo(Combo const&) = delete;
    Combo& operator=(Combo const&) = delete;

    void attachObserver(IReadWriteObserver* observer) override { m_observer = observer; }

    void request() override
    {
        listen();
        m_asked.read(m_command.id, m_request);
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
        m_late = false;
        if (m_waiter)
            m_waiter->reset();
        m_asked.write(Format::setCommand(m_command, m_data.value(index)));
    }

    IEnum const& data() const override { return m_data; }

private:
    void listen()
    {
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Combo::requestResponsed,
                         Qt::UniqueConnection);
    }

    // Every answer tagged with the id, to a read or to a write.
    void requestResponsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        std::optional<bool> const verdict = m_classify(body);
        Asked::Kind const kind = m_asked.take(verdict.has_value());
        bool const superseded = m_asked.superseded();
        if (kind == Asked::Kind::Write && m_waiter && !m_asked.writing())
            m_waiter->stop();
        // The subscription ends before the observer runs, so a read it
        // starts at once stays subscribed.
        if (!m_asked.open())
            QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Combo::requestResponsed);
        if (kind == Asked::Kind::Read && !superseded)
            read(body);
        else if (kind == Asked::Kind::Write)
            written(verdict);
    }

    void read(QByteArray const& body)
    {
        m_data.set(&Cmd::title, QString::fromUtf8(body));
        if (m_observer)
            m_observer->dataUpdated();
    }

    void written(std::optional<bool> const& verdict)
    {
        if (m_late) {
            // The write was given up as unanswered: what came of it is read.
            m_late = false;
            request();
            return;
        }
        // A plain value counts as accepted: the observer reads the choice back.
        if (!m_observer)
            return;
        if (verdict.value_or(true))
            m_observer->validSendOccured();
        else
            m_observer->errorSendOccured();
    }

    void disconnected()
    {
        if (m_waiter)
            m_waiter->stop();
        m_late = false;
        m_asked.clear();
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Combo::requestResponsed);
    }

    void setSilence()
    {
        // Still listening: a slow receiver may answer the write later.
        m_late = true;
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
    std::optional<utils::ResponseWaiter> m_waiter;
    // The write in progress timed out; its answer may still come.
    bool m_late = false;
    Asked m_asked{ m_turns, *this };
};

} // namespace receiver::data::control
