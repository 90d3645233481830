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

// What one hub has asked of its device and not had its word on yet, and the
// turns of the reads that ask it.
//
// The device answers in order. An answer is the word on the first request
// out that it fits, copies of one read matched in the order they went; the
// requests before that one were passed over. A request the device has been
// silent on for `hold()` is given up: it no longer holds a place, its read
// may ask again, and its answer, if it comes after all, is still taken in
// its order. So a lost command, a lost answer or a device busy for a while
// costs a read one hold, and a read has a second copy at the device only
// once the device was silent on the first that long.
//
// At most `limit` requests hold a place. Reads wait for a place in the order
// they asked, the one-shot reads (a section opening, the device search)
// before the periodic ones. A periodic read goes only while fewer than
// `most` requests at the device hold a place or were given up while their
// read, still shown, was answered by the device last time. Beyond that one
// more goes while none holds a place, each time the device's silence has
// grown `backoff` times over since the last one went (and at least once in
// `longest` holds): its answer tells whether the device dropped what it got
// or is only slow, so a device that keeps what it gets through a stall has
// few to work through, and one that dropped it is asked again within a few
// times its silence. Requests of reads the device never answers (a sensor
// it does not have) and of pages left keep nobody waiting. A command the
// user sends beside them is answered after these.
//
// A tagged answer ("$<id>$ANS,...") can only be an answer. A sentence may as
// well be streamed: one that comes with no request of its kind at the device
// shows that the device streams it, and from then on a sentence of that kind
// passes over no request and ends its own only while nothing else is at the
// device.
//
// The hold is twice the device's usual time to its word (the median of its
// last `kept`), at least `floor`. A time counts from the request's going
// out or the device's previous word, whichever came later, to the arrival
// of the answer's bytes. An answer that arrives within half the floor of the
// one before it came with it in one spell (held together in the link, or
// from a device quicker than the floor) and tells nothing new; an answer to
// a request given up may be its copy's; bytes read just after the program
// was held up (building a page, a loaded machine) may have waited for it:
// none of these is timed.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    using Answers = std::function<bool(QByteArray const& prefix)>;

    static constexpr qsizetype limit = 3;
    static constexpr qsizetype most = 4;
    static constexpr qint64 backoff = 4;
    static constexpr qint64 longest = 64;
    // How many of the device's last times make its usual one.
    static constexpr qsizetype kept = 8;
    // The least hold, and the hold before the device said anything, in ms.
    static constexpr qint64 floor = 500;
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
    // A write of `owner`: `line` goes out at once, and its verdict, tagged
    // with the line's id or with none, is the owner's.
    void write(QObject& owner, QByteArray const& line);

    enum class Answered { Other, Read, Write };
    // What of `owner`'s the answer being delivered ended: its read, its
    // write, or nothing of its own (a late answer to what was given up, or
    // another's).
    Answered answered(QObject const& owner) const;
    // What `owner` asked: a read of it holds a place at the device or waits
    // for one; a read of it, given up too, the device has not said its word
    // on; a write of it not given up.
    bool awaited(QObject const& owner) const;
    bool unanswered(QObject const& owner) const;
    bool writing(QObject const& owner) const;
    // The answer being delivered ended a read of `owner` in its time, and a
    // later read of `owner` is awaited: that one's answer is the device's
    // newer word. An answer to a read given up may have been its copy's, so
    // it and the answers to the copies after it are taken as they come.
    bool superseded(QObject const& owner) const;
    // How many requests were sent so far, and the count at which the request
    // went that the answer being delivered ended (0: none); an answer with
    // `lastHeard() <= mark` is the device's word on what was asked by `mark`.
    quint64 asked() const { return m_asked; }
    quint64 lastHeard() const { return m_last.number; }

    // Requests holding a place; at the device (holding a place or given
    // up); reads waiting for a place.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size() + m_reads.size(); }
    qint64 hold() const;

private:
    friend class Poll;

    struct Request
    {
        // The periodic read that asked; null for a one-shot read.
        Poll* poll = nullptr;
        // Who waits for the answer: the periodic read, or the one-shot
        // read's owner, also of one sent in a periodic read's turn.
        QPointer<QObject> owner;
        Answers answers;
        qint64 sentAt = 0;
        quint64 number = 0;
        // A read's takes a place; a write, or a command the user sends beside
        // the reads, does not.
        bool place = true;
        // Not given up yet.
        bool held = true;
        // An earlier request of its owner was answered after it was given
        // up: that answer may have been this one's.
        bool unsure = false;
    };
    struct OneShot
    {
        QPointer<QObject> owner;
        QByteArray id;
        QByteArray line;
    };
    struct Heard
    {
        QPointer<QObject> owner;
        quint64 number = 0;
        bool write = false;
        // The request was not given up and was sure.
        bool sure = false;
    };

    explicit PollTurns(receiver::Signals& hub);

    // Sends the poll's request when a place is free.
    void ask(Poll& poll);
    // The poll's view is gone: it no longer waits for its turn.
    void withdraw(Poll& poll);
    void gone(Poll& poll);

    // Requests of `owner` at the device that `count`, or reads of it
    // waiting for a place.
    bool asking(QObject const& owner, std::function<bool(Request const&)> const& count) const;
    // Requests at the device that keep the periodic reads waiting.
    qsizetype counted() const;
    bool periodicMayGo() const;
    bool atDevice(Poll const& poll) const;
    void next();
    void enter(Poll* poll, QObject* owner, Answers answers, bool place = true);
    void sent(QByteArray const& line);
    void bytes();
    void tick();
    // The program was held up just now, or its last hold-up ended within a
    // tick or as long ago as it lasted (a loop held up long catches up for a
    // while): bytes read now may have waited since it began.
    bool heldUp(qint64 now) const;
    void heard(QByteArray const& body, QByteArray const& prefix);
    void timed(Request const& answered, bool sure);
    void expire();
    void arm();
    void disconnected();
    qsizetype firstHeld() const;

    receiver::Signals& m_hub;
    // At the device, in the order they went out.
    QList<Request> m_out;
    QList<Poll*> m_waiting;
    QList<OneShot> m_reads;
    // The read sending its request right now; a one-shot read going.
    Poll const* m_going = nullptr;
    bool m_sending = false;
    quint64 m_asked = 0;
    Heard m_last;
    // The kinds of sentence the device sends unasked.
    QSet<QByteArray> m_streamed;
    // The device's last times to its word, in ms.
    QList<qint64> m_times;
    // When the device last said its word; since when it has said nothing:
    // its last word, or the first request to a device silent so far.
    qint64 m_lastAnswer = -1;
    qint64 m_quietFrom = -1;
    // Since when the device works on its first request not given up: its
    // last word, or the moment it was taken to have dropped one.
    qint64 m_workFrom = -1;
    // The silence after which one more periodic read may go while no
    // request holds a place.
    qint64 m_probeAfter = 0;
    // When the last bytes came from the device, and whether they were read
    // just after the program was held up.
    qint64 m_bytesAt = -1;
    bool m_bytesWaited = false;
    // The last tick of the watch, and the end and length of the last spell
    // the program was held up between two ticks.
    qint64 m_tickAt = -1;
    qint64 m_heldUpTo = -1;
    qint64 m_heldUpFor = 0;
    QTimer m_watch;
    QElapsedTimer m_clock;
    QTimer m_expiry;
};

} // namespace receiver::data::control
