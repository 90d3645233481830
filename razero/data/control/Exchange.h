#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/Asked.h"
#include "utils/ResponseWaiter.h"

#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <functional>

namespace receiver::data::control {
class PollTurns;
}

namespace razero::data::control {

// What one command id is asked and answered: a read() takes its turn at the
// device and is asked again until the device answers it, a write() goes at
// once, and each answer tagged with the id goes to the owner with what it
// answers (Asked); a verdict is always its own write's. A value that comes
// while a write is out is not the latest (latest()).
//
// The waiter starts when what was asked goes out, and starts anew while the
// device answers what was asked before it, so a request waiting behind
// others at a slow device is not given up. Once it runs out the owner is
// told what was given up; an answer that comes later is still handled. The
// hub's disconnected() ends everything.
class Exchange : public QObject
{
public:
    enum class Kind { Read, Write };
    using Answer = std::function<void(QByteArray const& body, Kind answers)>;
    using Silence = std::function<void(Kind given)>;

    // The waiter is a child of the exchange, the exchange a child of owner.
    Exchange(receiver::Signals& hub, QByteArray id, int timeout, std::uint8_t count, Answer answer, Silence silence,
             QObject* owner = nullptr);

    Exchange(Exchange const&) = delete;
    Exchange& operator=(Exchange const&) = delete;

    void write(QByteArray const& line);
    void read(QByteArray const& line);
    // Asks nothing again and hears no more answers.
    void stop();
    // Something asked is not answered yet.
    bool open() const;
    // The read answer being handled is the device's latest word: no write
    // is out.
    bool latest() const;

private:
    void listen();
    void responsed(QByteArray const& body, QByteArray const& prefix);
    void silence();

    receiver::Signals& m_signals;
    receiver::data::control::PollTurns& m_turns;
    utils::ResponseWaiter m_waiter;
    Answer const m_answer;
    Silence const m_silence;
    receiver::data::control::Asked m_asked;
};

} // namespace razero::data::control
