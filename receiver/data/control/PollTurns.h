#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// What one hub has asked of its device and not had answered yet, and the
// turns of its periodic reads. At most `limit` requests hold a place at the
// device at a time; the one-shot reads and the device search go out at once
// but hold a place too, and the periodic reads wait in the order they asked
// until a place comes free. A device thus has a few commands waiting at most
// whatever its speed, and a command the user sends beside them is answered
// after these.
//
// The device answers in order. A request holds its place until its answer,
// until the answer to a command sent after it (the device passed over it),
// or until the device has been silent on it for `hold()`: from when it went
// out, or from the device's last answer if that came later. Past that the
// device is taken to have dropped it: its place goes to the next read
// waiting, while the request itself stays out until its read's time-out,
// so that read asks no more meanwhile. A read's time-out frees it only once
// its request holds no place: a slow device is still working through it.
// Any answer, however late, ends the request it answers and frees its read.
//
// An answer's time is taken when its bytes arrive from the device, not when
// the program gets to the answer. Bytes read just after the program was held
// up (building a page, a loaded machine) may have waited for it: such an
// answer tells nothing of the device's time and is not counted in it.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    using Answers = std::function<bool(QByteArray const& prefix)>;

    static constexpr qsizetype limit = 3;
    // How many of the device's last answer times make its usual one.
    static constexpr qsizetype kept = 8;
    // The silence allowed before the device has answered anything, in ms.
    static constexpr qint64 unknown = 1000;
    // While requests are out the program watches its own event loop at
    // this interval, in ms; a tick twice as late shows it was held up.
    static constexpr qint64 watch = 100;

    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub);

    // A command sent beside the turns by `owner` (a one-shot read, the
    // device search), answered by an answer whose prefix `answers` takes:
    // it holds a place like a turn's request. Sent by a read in its turn,
    // it is that turn's request and takes no other place.
    void sent(void const* owner, Answers answers);

    // Requests holding a place; at the device (holding a place or not);
    // periodic reads waiting for a place.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size(); }
    // How long the device may stay silent on the request it works on before
    // it is taken to have dropped it: twice its usual answer time (the
    // median of its last `kept`), or `unknown` before it answered anything.
    qint64 hold() const;

private:
    friend class Poll;

    struct Request
    {
        // The read waiting for the answer; null for a command sent beside
        // the turns and once the read gave up on it or went.
        Poll* poll = nullptr;
        // Who sent it, never followed: a sender's new request replaces its
        // earlier ones that nobody waits for.
        void const* owner = nullptr;
        Answers answers;
        qint64 sentAt = 0;
        bool held = true;
        // Its read's time-out came while the device still worked through
        // it: the read is freed once the request no longer holds a place.
        bool late = false;
    };

    explicit PollTurns(receiver::Signals& hub);

    // Sends the poll's request now if a place is free, else queues it.
    void ask(Poll& poll);
    // The poll no longer waits for its turn.
    void withdraw(Poll& poll);
    void timedOut(Poll& poll);
    void gone(Poll& poll);

    void take(Poll& poll);
    void append(Request request);
    // The read no longer waits for its request's answer; the request
    // stays at the device, no longer holding a place.
    void release(Poll& poll);
    // The request no longer holds a place: the device passed over it or is
    // taken to have dropped it.
    void unhold(Request& request);
    void bytes();
    void tick();
    // The program was held up just now, or its last hold-up ended within a
    // tick: bytes read now may have waited since it began.
    bool heldUp(qint64 now) const;
    void heard(QByteArray const& body, QByteArray const& prefix);
    void next();
    void expire();
    void arm();
    void disconnected();
    qsizetype firstHeld() const;
    qint64 silentSince(Request const& request) const;

    // At the device, in the order they went out.
    QList<Request> m_out;
    QList<Poll*> m_waiting;
    // The read sending its request right now.
    Poll const* m_going = nullptr;
    // The time the device took for each of its last answers, in ms.
    QList<qint64> m_times;
    // When the device's last answer arrived.
    qint64 m_lastAnswer = -1;
    // Since when the device works on its first request held: its last
    // answer, or the moment it was taken to have dropped one.
    qint64 m_workFrom = -1;
    // When the last bytes came from the device, at the earliest.
    qint64 m_bytesAt = -1;
    // They were read after the program was held up.
    bool m_bytesLate = false;
    // The last tick of the watch, and the last spell the program was held
    // up between two ticks.
    qint64 m_tickAt = -1;
    qint64 m_heldUpFrom = -1;
    qint64 m_heldUpTo = -1;
    QTimer m_watch;
    QElapsedTimer m_clock;
    QTimer m_expiry;
};

} // namespace receiver::data::control
