#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/CommandOf.h"
#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/Poll.h"
#include "receiver/data/control/message/IResponse.h"
#include "receiver/protocol/Command.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <functional>

namespace receiver::data::control {

// Keeps one receiver output fresh: asks for it at start() and every Period ms
// until stop(), hands each answer tagged with the command id to the parser
// and tells the observer. It is one owner of its line at the hub's turns
// (Poll): a request out serves every owner, and the next one goes when the
// device has answered it, passed over it or been silent on it. Silence of twice
// Period + 2000 ms after a request is reported once per stretch of silence
// through the parser's idle() and errorOccured(); polling goes on. The hub's disconnected() stops it like
// stop().
template <typename Cmd, int Period>
class MessageByTimer : public QObject, public IMessage, public IReadOnlyObserver
{
public:
    using Formatter = std::function<QByteArray(receiver::protocol::Command const&)>;

    MessageByTimer(receiver::Signals& hub, message::IResponse& response, Formatter const& formatter)
        : m_signals(hub)
        , m_response(response)
        , m_command(commandOf<Cmd>())
        , m_request(formatter(m_command))
        , m_waiter(Period + 2000, 2)
        , m_poll(hub, m_command.id, m_request, [this] {
            // Silence counts from a request that went out, not from one that
            // waits for its turn.
            if (!m_silent && !m_waiter.isActive())
                m_waiter.reset();
        })
    {
        m_timer.setInterval(Period);
        QObject::connect(&m_timer, &QTimer::timeout, this, &MessageByTimer::request);
        QObject::connect(&m_waiter, &utils::ResponseWaiter::idle, this, &MessageByTimer::silence);
        QObject::connect(&m_signals, &receiver::Signals::disconnected, this, &MessageByTimer::stop);
    }

    ~MessageByTimer() override { stop(); }

    MessageByTimer(MessageByTimer const&) = delete;
    MessageByTimer& operator=(MessageByTimer const&) = delete;

    void attachObserver(IReadOnlyObserver* observer) override { m_observer = observer; }

    void start() override
    {
        m_response.init();
        // A start while running keeps the one subscription it has.
        if (!m_subscription)
            m_subscription = QObject::connect(&m_signals, &receiver::Signals::responsed,
                                              this, &MessageByTimer::responsed);
        m_silent = false;
        request();
        m_timer.start();
    }

    void stop() override
    {
        m_poll.stop();
        m_waiter.stop();
        m_timer.stop();
        if (m_subscription) {
            QObject::disconnect(m_subscription);
            m_subscription = {};
        }
    }

    void idle() override { m_response.idle(); }
    void clear() override { m_response.clear(); }

    void dataUpdated() override
    {
        if (m_observer)
            m_observer->dataUpdated();
    }

    void errorOccured() override
    {
        if (m_observer)
            m_observer->errorOccured();
    }

    // Asks for the output now, unless a request is still out.
    void request() { m_poll.request(); }

    bool running() const { return m_timer.isActive(); }
    receiver::protocol::Command const& command() const { return m_command; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix)
    {
        if (prefix != m_command.id)
            return;
        m_response.parse(body);
        m_waiter.stop();
        m_silent = false;
        dataUpdated();
    }

    void silence()
    {
        m_silent = true;
        m_response.idle();
        errorOccured();
    }

    receiver::Signals& m_signals;
    message::IResponse& m_response;
    receiver::protocol::Command const m_command;
    QByteArray const m_request;
    QTimer m_timer;
    IReadOnlyObserver* m_observer = nullptr;
    utils::ResponseWaiter m_waiter;
    QMetaObject::Connection m_subscription;
    // Silence has been reported; the next answer ends it.
    bool m_silent = false;
    Poll m_poll;
};

} // namespace receiver::data::control
