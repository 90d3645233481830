#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IComplex.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/data/control/complex/IResponse.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>
#include <QObject>
#include <QTimer>

#include <utility>

namespace receiver::data::control {

// Reads one multi-field answer on demand. A request sends the command once
// it has its turn among the hub's reads (PollTurns), which ask it again
// until the device answers it; every answer tagged with the id goes to the
// parser until it calls the answer final, and then the observer reads the
// data again. The parser keeps the last whole answer until the next one
// begins: a request, silence or an answer cut short never shows the
// observer less than the receiver last said, nor does a refusal. When the
// receiver is silent for the waiter's time after the request went (the
// time runs anew while it answers what was asked before), or leaves an
// answer unfinished that long, what was parsed of it is dropped,
// the last whole answer is back (the observer hears silent() if nothing
// came at all), and the read asks again until stop(). "ANS,CMD,FAILED" is
// an error. An answer whose fields do not read came damaged: the last whole
// answer is back; it, and a refusal before the receiver said anything, ask
// again after the turns' time-out. While it listens every answer of its line is its word, but one
// to a request older than a command it asked after. A device that went away
// leaves nothing behind.
template <typename Format, typename Cmd>
class Complex : public QObject, public IComplex
{
public:
    Complex(receiver::Signals& hub, complex::IResponse& response)
        : m_signals(hub)
        , m_response(response)
        , m_command(commandOf<Cmd>())
        , m_request(Format::defaultCommand(m_command))
        , m_turns(PollTurns::of(hub))
        , m_waiter(2000, 2)
    {
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Complex::silence);
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &Complex::disconnected);
        m_again.setSingleShot(true);
        QObject::connect(&m_again, &QTimer::timeout, this, [this] {
            if (m_asking)
                request();
        });
    }

    Complex(Complex const&) = delete;
    Complex& operator=(Complex const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        m_asking = true;
        m_stopped = false;
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Complex::responsed, Qt::UniqueConnection);
        // Asked again once it has shown an answer, it takes its turn with
        // the periodic reads.
        m_turns.read(
            *this, m_command.id, m_request,
            [this] {
                if (!m_waiter.isActive()) {
                    m_mark = m_turns.asked();
                    m_waiter.reset();
                }
            },
            !m_whole.isEmpty());
    }

    // Asks no more: a read waiting to be asked again is not; an answer to
    // one at the device is still taken.
    void stop() override
    {
        m_asking = false;
        m_stopped = true;
        m_again.stop();
        m_turns.cancel(*this);
    }

    void clear() override
    {
        m_response.clear();
        m_whole.clear();
        m_partial.clear();
    }

    // A request of the read is still awaited: the receiver has neither
    // answered nor passed over it, nor been silent on it for the time-out.
    bool asking() const { return m_turns.awaited(*this); }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id) {
            // The device is still at what was asked before the read.
            quint64 const heard = m_turns.lastHeard();
            if (m_waiter.isActive() && heard > 0 && heard <= m_mark)
                m_waiter.reset();
            // With its whole answer shown and nothing of its own awaited, no
            // answer of its kind is its word any more.
            if (!m_whole.isEmpty())
                listenNoMore();
            return;
        }
        // A read asked after a command that may change it is awaited: its
        // answer is the newer word.
        if (m_turns.superseded(*this))
            return;
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            // Refused: what the receiver said last stays; still listening,
            // a later answer is taken. Refused before it said anything (the
            // command may have come damaged), it is asked again after a
            // time-out.
            m_waiter.stop();
            m_asking = m_whole.isEmpty() && !m_stopped;
            if (m_asking)
                m_again.start(int(m_turns.hold()));
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        // A further answer, late or to a copy, replaces a whole one.
        if (m_partial.isEmpty())
            m_response.clear();
        m_partial.append(body);
        m_response.parse(body);
        if (!m_response.readable()) {
            // Damaged on the way, though its check passed: the last whole
            // answer is back, and it is asked again after a time-out.
            m_waiter.stop();
            restore();
            if (m_asking)
                m_again.start(int(m_turns.hold()));
            return;
        }
        if (!m_response.final()) {
            if (!m_waiter.isActive())
                m_waiter.reset();
            return;
        }
        m_whole = std::exchange(m_partial, {});
        m_asking = false;
        listenNoMore();
        if (m_observer)
            m_observer->dataUpdated();
    }

    void silence()
    {
        bool const said = !m_partial.isEmpty();
        // Cut short: the last whole answer is back, and it is asked again.
        if (said)
            restore();
        if (!said && m_asking && m_observer)
            m_observer->silent();
        if (m_asking && !m_turns.awaited(*this))
            request();
    }

    void restore()
    {
        m_partial.clear();
        m_response.clear();
        for (QByteArray const& body : std::as_const(m_whole))
            m_response.parse(body);
        m_asking = !m_stopped;
        if (m_observer)
            m_observer->dataUpdated();
    }

    // What the device that went away said is not shown for the next one.
    void disconnected()
    {
        m_again.stop();
        m_waiter.stop();
        m_asking = false;
        unsubscribe();
        clear();
        if (m_observer)
            m_observer->dataUpdated();
    }

    // With nothing of its own asked, out or owed, no further answer of its
    // kind is its word.
    void listenNoMore()
    {
        if (m_asking || m_turns.awaited(*this) || m_turns.owes(m_command.id))
            return;
        m_waiter.stop();
        unsubscribe();
    }

    void unsubscribe()
    {
        QObject::disconnect(&m_signals, &receiver::Signals::responsed, this, &Complex::responsed);
    }

    receiver::Signals& m_signals;
    complex::IResponse& m_response;
    IReadOnlyObserver* m_observer = nullptr;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    PollTurns& m_turns;
    utils::ResponseWaiter m_waiter;
    // What the turns had sent when the read's first request went.
    quint64 m_mark = 0;
    // Asks again after a refusal or a damaged answer.
    QTimer m_again;
    // The bodies of the last whole answer, and of the one being parsed.
    QByteArrayList m_whole;
    QByteArrayList m_partial;
    // Asked and not answered whole yet.
    bool m_asking = false;
    // Asks no more until the next request.
    bool m_stopped = false;
};

} // namespace receiver::data::control
