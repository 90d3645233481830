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
//
// The device answers in order, so while a read is asked again before its
// earlier request is answered, the answers that come first are the earlier
// requests': each is taken whole as one earlier request's answer and passed
// over unparsed, and the read stays open until the last request's answer,
// which alone is parsed and reported. Once the receiver has fallen silent
// the count is no longer sure (an answer may have been lost): the last
// answer passed over is parsed then, and every answer that still comes is
// parsed and reported in the order it comes, the last one last, until the
// requests are all answered. A read of a device that
// went away ends there.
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
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &Complex::disconnected);
    }

    Complex(Complex const&) = delete;
    Complex& operator=(Complex const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void request() override
    {
        ++m_out;
        m_response.clear();
        m_waiter.reset();
        unsubscribe();
        QObject::connect(&m_signals, &receiver::Signals::responsed, this, &Complex::responsed);
        PollTurns::of(m_signals).read(*this, m_command.id, m_request);
    }

    void clear() override { m_response.clear(); }

    // Requests sent and not answered yet.
    qsizetype unanswered() const { return m_out; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        if (m_out > 1 && !m_unsure) {
            // An earlier request's answer: a later one is still to come.
            --m_out;
            m_waiter.reset();
            if (body != QByteArrayView("ANS,CMD,FAILED"))
                m_passedOver = body;
            return;
        }
        if (body == QByteArrayView("ANS,CMD,FAILED")) {
            // Refused: still listening, a later answer is taken.
            answered();
            m_waiter.stop();
            if (m_observer)
                m_observer->errorOccured();
            return;
        }
        m_waiter.reset();
        m_passedOver.clear();
        m_response.parse(body);
        if (!m_response.final())
            return;
        answered();
        if (m_out == 0) {
            m_waiter.stop();
            unsubscribe();
        }
        if (m_observer)
            m_observer->dataUpdated();
    }

    // One request fewer is waited for; with none left the count is sure again.
    void answered()
    {
        if (m_out > 0)
            --m_out;
        if (m_out == 0)
            m_unsure = false;
    }

    void silence()
    {
        // Still listening: a slow receiver may answer yet. Meanwhile the
        // last answer the receiver gave is the best there is.
        m_unsure = true;
        if (!m_passedOver.isNull()) {
            m_response.parse(m_passedOver);
            m_passedOver.clear();
        }
        if (m_observer)
            m_observer->dataUpdated();
    }

    void disconnected()
    {
        m_out = 0;
        m_unsure = false;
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
    utils::ResponseWaiter m_waiter;
    // Requests sent and not answered yet.
    qsizetype m_out = 0;
    // The receiver fell silent while requests were out: some may have been
    // lost, so none is passed over.
    bool m_unsure = false;
    // The last answer passed over since one was parsed.
    QByteArray m_passedOver;
};

} // namespace receiver::data::control
