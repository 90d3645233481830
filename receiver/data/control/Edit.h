#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/Asked.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IEdit.h"
#include "receiver/data/control/IReadWriteObserver.h"
#include "receiver/data/control/LineValue.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"
#include "utils/data/control/String.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace receiver::data::control {

// One free-text receiver parameter. Reads with GET, writes with SET; the
// classifier sorts the answers to a write. Besides `id` and `name` the
// descriptor gives `static QString title()` and
// `static QString value(QByteArray const& body)`, the value text of a read
// answer. A text holding a line break or a control character, or a character
// outside Latin-1, is not sent: the status line says why. A write waits
// 2000 ms twice for its verdict, then the observer hears of the time-out and
// the value is read again. A verdict that comes later is told as one in
// time would be (a refusal says itself, an acceptance ends what the
// time-out said), and the value is read again after it too, so that the
// observer sees what the receiver holds. A read tells the observer of a
// changed text; the first one after a write tells it also of an unchanged
// one, the receiver's word on what came of the write (a value written as
// "12" that the receiver keeps as "0012", a late verdict), unless the
// observer heard of a refusal or of the time-out, after which it shows the
// value it has. On the hub's disconnected() both texts empty.
//
// Reads and writes take their places at the device among the hub's turns
// (PollTurns), which match each answer to what it answers in the order it
// went (Asked): every verdict is its own write's.
template <typename Format, typename Cmd>
class Edit : public QObject, public IEdit
{
public:
    using Classifier = std::function<std::optional<bool>(QByteArrayView)>;

    Edit(receiver::Signals& hub, Classifier classify)
        : m_signals(hub)
        , m_command(commandOf<Cmd>())
        , m_request(Format::getCommand(m_command))
        , m_classify(std::move(classify))
        , m_turns(PollTurns::of(hub))
    {
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &Edit::disconnected);
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Edit::setTimedOut);
    }

    Edit(Edit const&) = delete;
    Edit& operator=(Edit const&) = delete;

    void attachObserver(IReadWriteObserver* observer) override { m_observer = observer; }

    void request() override
    {
        listen();
        m_asked.read(m_request);
    }

    void set(QString const& value) override
    {
        if (!LineValue::latin1(value)) {
            emit m_signals.error(LineValue::notLatin1Text());
            return;
        }
        QByteArray const text = value.toLatin1();
        if (!LineValue::safe(text)) {
            emit m_signals.error(LineValue::refusedText());
            return;
        }
        listen();
        m_readBack = true;
        m_asked.write(Format::setCommand(m_command, text));
    }

    utils::data::control::IString const& data() const override { return m_data; }

private:
    void listen()
    {
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Edit::responsed, Qt::UniqueConnection);
    }

    // Every answer of the hub while something asked may be answered.
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        std::optional<bool> const verdict = prefix == m_command.id ? m_classify(body) : std::nullopt;
        m_asked.hand(
            prefix, verdict.has_value(),
            [this] { QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Edit::responsed); },
            [&] { read(body); }, [&] { written(body, verdict); }, [&] { late(verdict); });
    }

    void read(QByteArray const& body)
    {
        m_data.set(&Cmd::title, Cmd::value(body));
        bool const readBack = std::exchange(m_readBack, false);
        if (m_observer && (m_data.nameChanged() || m_data.valueChanged() || readBack))
            m_observer->dataUpdated();
    }

    void written(QByteArray const& body, std::optional<bool> const& verdict)
    {
        if (verdict.has_value()) {
            if (!*verdict)
                m_readBack = false;
            if (m_observer) {
                if (*verdict)
                    m_observer->validSendOccured();
                else
                    m_observer->errorSendOccured();
            }
            return;
        }
        // No verdict: the answer carries the parameter's value, taken as it is.
        m_data.setValue(QString::fromUtf8(body));
        m_data.afterSetValue();
        if (m_observer && (m_data.nameChanged() || m_data.valueChanged()))
            m_observer->dataUpdated();
    }

    // A verdict after the time-out: told, then what came of the write is
    // read. A value that answers the write late is left to that read.
    void late(std::optional<bool> const& verdict)
    {
        if (verdict.has_value())
            written({}, verdict);
        request();
    }

    void setTimedOut()
    {
        // A slow receiver may still answer the write, one lost on the way
        // never will: what came of it is read.
        m_asked.timedOut();
        m_readBack = false;
        if (m_observer)
            m_observer->timeoutOccured();
        request();
    }

    void disconnected()
    {
        m_readBack = false;
        m_asked.clear();
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Edit::responsed);
        m_data.clear(utils::data::control::IString::Both);
    }

    receiver::Signals& m_signals;
    IReadWriteObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    Classifier const m_classify;
    // Made before the answers are subscribed to, so that they have heard
    // each answer first.
    PollTurns& m_turns;
    utils::data::control::String m_data;
    utils::ResponseWaiter m_waiter{ 2000, 2 };
    Asked m_asked{ m_turns, *this, m_command.id, &m_waiter };
    // A write went, and the observer has heard neither a value read since
    // nor a refusal or the time-out.
    bool m_readBack = false;
};

} // namespace receiver::data::control
