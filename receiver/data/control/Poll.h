#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class PollTurns;

// The requests of one periodic read. A read keeps at most one request at
// the device: request() sends nothing while the previous one is unanswered,
// so a slow device is not asked faster than it answers. An answer, or the
// time-out of a request that gets none, frees the next one. The reads of a
// hub also take turns (PollTurns): a request may wait for its turn before
// it goes out. A read whose request went unanswered for its time-out takes
// no turns until it is answered again, so that reads the device never
// answers do not hold the turns of the others.
class Poll : public QObject
{
public:
    using Send = std::function<void()>;

    Poll(receiver::Signals& hub, int timeout, Send send);
    ~Poll() override;

    Poll(Poll const&) = delete;
    Poll& operator=(Poll const&) = delete;

    // Sends the read's request now, or when its turn comes; nothing while
    // one is out or waiting.
    void request();
    // The request out got its answer.
    void answered();
    // Sends no more: a request waiting for its turn is dropped; one at the
    // device keeps its turn until its time-out, as the device still answers it.
    void stop();

    // A request is at the device.
    bool out() const { return m_deadline.isActive(); }
    // A request waits for its turn.
    bool queued() const { return m_queued; }

private:
    friend class PollTurns;

    void go();
    void drop();
    void timedOut();

    QPointer<PollTurns> const m_turns;
    Send const m_send;
    QTimer m_deadline;
    bool m_queued = false;
    // The last request got no answer within the time-out.
    bool m_unanswered = false;
};

} // namespace receiver::data::control
