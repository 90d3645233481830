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
#include <QByteArrayView>
#include <QObject>

#include <utility>

namespace receiver::data::control {

// Reads one multi-field answer on demand. A request drops what the parser
// held, sends the command once and feeds every answer tagged with the id to
// the parser until it calls the answer final; then the observer reads the
// data again. When the receiver falls silent the observer reads what there
// is, and an answer that still comes fills the data then: a slow receiver is
// still answering. "ANS,CMD,FAILED" is an error. The request holds a place
// among the hub's turns (PollTurns) until it is answered, so the periodic
// reads wait for it at a slow receiver.
//
// The device answers in order, and the hub's turns match its answers to
// what was asked: while the read is asked again before an earlier request
// is answered, the earlier request's answer is passed over unparsed and only
// the later one's is shown. A request the receiver passed over or was silent
// on for the hold keeps nothing back: the answer that comes then is shown,
// and the read listens till the receiver has said its word on every request.
// When the receiver falls silent the last answer passed over is shown. A
// read of a device that went away ends there.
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
    }

    Complex(Complex const&) = delete;
    Complex& operator=(Complex const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        m_response.clear();
        m_whole = false;
        m_waiter.reset();
        unsubscribe();
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Complex::responsed);
        m_turns.read(*this, m_command.id, m_request);
    }

    void clear() override { m_response.clear(); }

    // A request of the read is still awaited: the receiver has neither
    // answered nor passed over it, nor been silent on it for the hold.
    bool asking() const { return m_turns.awaited(*this); }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        if (m_turns.superseded(*this)) {
            m_waiter.reset();
            if (body != QByteArrayView("ANS,CMD,FAILED"))
                m_passedOver = body;
            return;
        }
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            // Refused: still listening, a later answer is taken.
            m_waiter.stop();
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        m_waiter.reset();
        m_passedOver.clear();
        // A further answer, late or to a copy, replaces a whole one.
        if (std::exchange(m_whole, false))
            m_response.clear();
        m_response.parse(body);
        if (!m_response.final())
            return;
        m_whole = true;
        if (!m_turns.unanswered(*this)) {
            m_waiter.stop();
            unsubscribe();
        }
        if (m_observer)
            m_observer->dataUpdated();
    }

    void silence()
    {
        // Still listening: a slow receiver may answer yet. Meanwhile the
        // last answer the receiver gave is the best there is.
        if (!m_passedOver.isNull()) {
            if (std::exchange(m_whole, false))
                m_response.clear();
            m_response.parse(m_passedOver);
            m_whole = m_response.final();
            m_passedOver.clear();
        }
        if (m_observer)
            m_observer->dataUpdated();
    }

    void disconnected()
    {
        m_passedOver.clear();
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
    // The last answer passed over since one was parsed.
    QByteArray m_passedOver;
    // The parser holds a whole answer.
    bool m_whole = false;
};

} // namespace receiver::data::control
