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
// device, a write() goes at once, and each answer tagged with the id goes to
// the owner with what it answers (Asked). A value that comes while a later
// read of it is awaited or a write is out is not the latest (latest()).
//
// Silence is the device's: the wait starts when something is asked, and
// every answer of the device to what was asked before it starts the wait
// anew, so a request waiting behind others at a slow device is not given up.
// Once the waiter runs out the owner is told what was given up; a read's
// answer that comes later is still handled then. The hub's disconnected()
// ends everything.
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
    // Ends what is open without telling anybody.
    void stop();
    // Something asked is not answered yet.
    bool open() const;
    // The read answer being handled is the device's latest word: no later
    // read of it is awaited and no write is out.
    bool latest() const;

private:
    void ask();
    void responsed(QByteArray const& body, QByteArray const& prefix);
    void silence();
    void unsubscribe();

    receiver::Signals& m_signals;
    receiver::data::control::PollTurns& m_turns;
    QByteArray const m_id;
    utils::ResponseWaiter m_waiter;
    Answer const m_answer;
    Silence const m_silence;
    receiver::data::control::Asked m_asked{ m_turns, *this };
    // What the hub's turns had sent when the last request was made.
    quint64 m_mark = 0;
};

} // namespace razero::data::control
