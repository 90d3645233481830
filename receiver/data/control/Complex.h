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

namespace receiver::data::control {

// Reads one multi-field answer on demand. A request drops what the parser
// held, sends the command once and feeds every answer tagged with the id to
// the parser until it calls the answer final; then the observer reads the
// data again. When the receiver falls silent the observer reads what there
// is, and an answer that still comes fills the data then: a slow receiver is
// still answering. "ANS,CMD,FAILED" is an error. The request holds a place
// among the hub's turns (PollTurns) until it is answered, so the periodic
// reads wait for it at a slow receiver.
template <typename Format, typename Cmd>
class Complex : public QObject, public IComplex
{
public:
    Complex(receiver::Signals& hub, complex::IResponse& response)
        : m_signals(hub)
        , m_response(response)
        , m_command(commandOf<Cmd>())
        , m_request(Format::defaultCommand(m_command))
        , m_waiter(2000, 2)
    {
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &Complex::silence);
    }

    Complex(Complex const&) = delete;
    Complex& operator=(Complex const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        m_response.clear();
        m_waiter.reset();
        unsubscribe();
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Complex::responsed);
        PollTurns::of(m_signals).read(*this, m_command.id, m_request);
    }

    void clear() override { m_response.clear(); }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            m_waiter.stop();
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        m_waiter.reset();
        m_response.parse(body);
        if (!m_response.final())
            return;
        m_waiter.stop();
        unsubscribe();
        if (m_observer)
            m_observer->dataUpdated();
    }

    void silence()
    {
        if (m_observer)
            m_observer->dataUpdated();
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
    utils::ResponseWaiter m_waiter;
};

} // namespace receiver::data::control
