#pragma once

#include "receiver/data/control/IPoll.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <functional>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class PollTurns;

// The requests of one periodic read. A read keeps one request at the
// device: request() sends nothing while the previous one is out, until the
// device answers it or passes over it (it answers in order), or has been
// silent on it for the time-out. The reads of a hub take turns (PollTurns),
// so a request may wait for its turn before it goes out. The hub's turns
// hear every answer themselves: a read stopped while its request is out
// still has its request ended by the answer, and asks at once when it
// starts again.
class Poll : public QObject, public IPoll
{
public:
    using Send = std::function<void()>;
    // Whether an answer tagged with this prefix is the read's.
    using Answers = std::function<bool(QByteArray const& prefix)>;

    Poll(receiver::Signals& hub, Answers answers, Send send);
    // A read whose answers are tagged with its command id.
    Poll(receiver::Signals& hub, QByteArray const& id, Send send);
    ~Poll() override;

    Poll(Poll const&) = delete;
    Poll& operator=(Poll const&) = delete;

    // Sends the read's request now, or when its turn comes; nothing while
    // one is out or waiting.
    void request() override;
    // Sends no more: a request waiting for its turn is dropped; one at the
    // device stays out until the device's word on it, or the time-out.
    void stop() override;

    // A request is at the device.
    bool out() const { return m_out; }
    // A request waits for its turn.
    bool queued() const { return m_queued; }

private:
    friend class PollTurns;

    void go();
    void end();

    QPointer<PollTurns> const m_turns;
    Answers const m_answers;
    Send const m_send;
    bool m_out = false;
    bool m_queued = false;
};

} // namespace receiver::data::control
