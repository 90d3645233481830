#pragma once

#include "receiver/Signals.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>

namespace razero::data::control {

// One command and its answer: start() sends the line and listens for the
// first answer tagged with the id; that answer or the waiter running out ends
// the exchange. A start while an exchange is open restarts it with a single
// subscription, so one answer is handled once. A read() takes its turn at the
// device (PollTurns) and, given up, still listens: an answer that comes
// later is handled then.
class Exchange : public QObject
{
public:
    using Answer = std::function<void(QByteArray const& body)>;
    using Silence = std::function<void()>;

    // The waiter is a child of the exchange, the exchange a child of owner.
    Exchange(receiver::Signals& hub, int timeout, std::uint8_t count, Answer answer, Silence silence,
             QObject* owner = nullptr);

    Exchange(Exchange const&) = delete;
    Exchange& operator=(Exchange const&) = delete;

    void start(QByteArray id, QByteArray const& line);
    void read(QByteArray id, QByteArray const& line);
    // Ends an open exchange without telling anybody.
    void stop();
    bool open() const { return m_open; }

private:
    void responsed(QByteArray const& body, QByteArray const& prefix);
    void silence();
    void listen(QByteArray id);
    void unsubscribe();

    receiver::Signals& m_signals;
    utils::ResponseWaiter m_waiter;
    Answer const m_answer;
    Silence const m_silence;
    QByteArray m_id;
    bool m_open = false;
    // The open exchange is a read: it listens after the waiter ran out.
    bool m_reading = false;
};

} // namespace razero::data::control
