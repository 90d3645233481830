#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// What one hub has asked of its device and not had answered yet, and the
// turns of the reads that ask it. At most `limit` requests hold a place at
// the device. Reads wait for a place in the order they asked, the one-shot
// reads (a section opening, the device search) before the periodic ones.
// A periodic read goes only while fewer than `most` requests at the device
// hold a place or are waited for by a read still shown, or one more while
// the device is silent on all of them: its answer tells whether the device
// dropped them or is only slow. A command the user sends beside them is
// answered after these.
//
// The device answers in order. A request is at the device until its answer
// or the answer to a command sent after it (the device passed over it);
// only then may its read ask again, so no read has two copies at the device.
// A request the device has been silent on for `hold()` is taken to have been
// dropped: it no longer holds a place, but stays at the device.
//
// A tagged answer ("$<id>$ANS,...") can only be an answer. A sentence may as
// well be streamed: one that comes with no request of its kind at the device
// shows that the device streams it, and from then on a sentence of that kind
// passes over no request and ends its own only while nothing else is at the
// device.
//
// An answer's time is taken when its bytes arrive from the device. Bytes
// read just after the program was held up (building a page, a loaded
// machine) may have waited for it, and an answer that arrives together with
// the one before it waited in the link: neither tells the device's time.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    using Answers = std::function<bool(QByteArray const& prefix)>;

    static constexpr qsizetype limit = 3;
    static constexpr qsizetype most = 4;
    // How many of the device's last answer times make its usual one.
    static constexpr qsizetype kept = 8;
    // The silence allowed before the device has answered anything, in ms.
    static constexpr qint64 unknown = 1000;
    // While requests are out the program watches its own event loop at
    // this interval, in ms; a tick twice as late shows it was held up.
    static constexpr qint64 watch = 100;

    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub);

    // A one-shot read of `owner`: `line` goes out on the hub when a place is
    // free, and holds it until an answer tagged `id`. Asked by a read in its
    // turn, it is that turn's request and goes at once. Nothing goes once
    // the owner is gone.
    void read(QObject& owner, QByteArray const& id, QByteArray const& line);

    // Requests holding a place; at the device (holding a place or not);
    // reads waiting for a place.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size() + m_reads.size(); }
    // How long the device may stay silent on the request it works on before
    // it is taken to have dropped it: twice its usual answer time (the
    // median of its last `kept`), or `unknown` before it answered anything.
    qint64 hold() const;

private:
    friend class Poll;

    struct Request
    {
        // The periodic read waiting for the answer; null for a one-shot
        // read and once the periodic read went.
        Poll* poll = nullptr;
        Answers answers;
        qint64 sentAt = 0;
        bool held = true;
    };
    struct OneShot
    {
        QPointer<QObject> owner;
        QByteArray id;
        QByteArray line;
    };

    explicit PollTurns(receiver::Signals& hub);

    // Sends the poll's request when a place is free.
    void ask(Poll& poll);
    // The poll's view is gone: it no longer waits for its turn.
    void withdraw(Poll& poll);
    void gone(Poll& poll);

    bool periodicMayGo() const;
    void next();
    void take(Poll& poll);
    void send(OneShot const& read);
    void bytes();
    void tick();
    // The program was held up just now, or its last hold-up ended within a
    // tick: bytes read now may have waited since it began.
    bool heldUp(qint64 now) const;
    void heard(QByteArray const& body, QByteArray const& prefix);
    void timed(Request const& answered);
    void expire();
    void arm();
    void disconnected();
    qsizetype firstHeld() const;
    qint64 silentSince(Request const& request) const;

    receiver::Signals& m_hub;
    // At the device, in the order they went out.
    QList<Request> m_out;
    QList<Poll*> m_waiting;
    QList<OneShot> m_reads;
    // The read sending its request right now.
    Poll const* m_going = nullptr;
    // The kinds of sentence the device sends unasked.
    QSet<QByteArray> m_streamed;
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
