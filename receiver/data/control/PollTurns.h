#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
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

// The ledger of what one hub has asked of its device, and the turns of the
// reads that ask it. One rule and one clock:
//
// The device answers in order. An answer of a read's kind (the id it is
// tagged with) ends every read of that kind in the ledger up to a command
// sent beside the reads (which may change what a later read reads), copies
// and other owners' included, and each owner waiting on it gets it; the
// requests sent before the first of them were passed over and end too. A write keeps its
// place among the verdicts of its id, which come in the order the writes
// went, until its verdict comes or the device passes it over; a verdict is
// never another write's. An answer when none of its kind is out is data all
// the same; only a sentence nobody asked for shows a kind the device streams,
// and such a sentence passes over nothing.
//
// At most `limit` reads hold a place at the device; the one-shot reads (a
// section opening, the device search) go before the periodic ones. A read
// holds its place until its answer, or until the device has been silent on
// the first read out for the time-out, counted from its going out or the
// device's last word, whichever came later, without the longest spell the
// program itself was held up since. Then it holds no place (it stays
// in the ledger for its answer): a periodic read asks again at its period,
// a one-shot read at once. A one-shot read the device passed over is asked again after one
// time-out. So a lost command, a lost byte or a cut-short answer costs a
// read one time-out at the most, and never its rate.
//
// The time-out is learned as a careful link layer learns it: only from
// answers that can be told apart (one read of the kind out and nothing
// timed out since it went), as the smoothed time plus four times its
// variation, and at least twice the smoothed time and `floor`; `unknown`
// before the first. A time runs from
// the request's going out or the device's previous word, whichever came
// later, to the arrival of the answer's bytes; bytes read right after the
// program itself was held up, or within half the floor of the previous
// answer (handed over together by the link), tell nothing.
//
// A time-out means the device is silent on every read out: none holds a
// place any more. Each time-out doubles the time-out, up to `quietest` (or
// the learned one, if longer), and until an answer told apart comes only
// one read holds a place, a one-shot and a periodic one in turn: a receiver
// deaf for a while gets one request at a time, at most `quietest` apart,
// and a slow one is not handed more while it works through what it has.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    using Answers = std::function<bool(QByteArray const& prefix)>;
    using Went = std::function<void()>;

    // Reads holding a place at once.
    static constexpr qsizetype limit = 3;
    // The least time-out, and the one before the device said anything, ms.
    static constexpr qint64 floor = 500;
    static constexpr qint64 unknown = 1000;
    // The longest time-out of a silence, ms.
    static constexpr qint64 quietest = 3000;
    // While requests are out the program watches its own event loop at
    // this interval, in ms; a tick twice as late shows it was held up.
    static constexpr qint64 watch = 100;
    // The most requests the ledger keeps; the oldest that hold no place go.
    static constexpr qsizetype kept = 64;

    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub);

    // A one-shot read of `owner`: `line` goes out on the hub when a place is
    // free, `went` is told each time it does, and it is asked again until an
    // answer tagged `id` comes. Asked by a read in its turn, it is that
    // turn's request and goes at once. Nothing goes once the owner is gone.
    void read(QObject& owner, QByteArray const& id, QByteArray const& line, Went went = {});
    // The one-shot reads of `owner` are not asked (again).
    void cancel(QObject const& owner);
    // A write of `owner`: `line` goes out at once, and its verdict, tagged
    // with the line's id or with none, is the owner's.
    void write(QObject& owner, QByteArray const& line);

    enum class Answered { Other, Read, Write };
    // What of `owner`'s the answer being delivered ended: its read, its
    // write, or nothing of its own.
    Answered answered(QObject const& owner) const;
    // What `owner` asked: a read of it holds a place or waits for one; a
    // read of it is in the ledger or waits; a write of it is in the ledger.
    bool awaited(QObject const& owner) const;
    // The answer being delivered ended a read of `owner` asked before a
    // command that a read of it still awaited went after: that one's
    // answer is the newer word.
    bool superseded(QObject const& owner) const;
    bool unanswered(QObject const& owner) const;
    bool writing(QObject const& owner) const;
    // An answer tagged `id` may still come for a read ended without it (a
    // copy, or one passed over), for a time-out after it ended.
    bool owes(QByteArray const& id) const;
    // How many requests were sent so far, and the first request the answer
    // being delivered ended (0: none); an answer with `lastHeard() <= mark`
    // may be the device's word on what was asked by `mark`.
    quint64 asked() const { return m_asked; }
    quint64 lastHeard() const { return m_last.number; }

    // Reads holding a place; requests in the ledger; reads waiting.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size() + m_reads.size(); }
    // The time-out now.
    qint64 hold() const;

private:
    friend class Poll;

    struct Request
    {
        // The periodic read that asked; null otherwise.
        Poll* poll = nullptr;
        // Who waits for the answer.
        QPointer<QObject> owner;
        Answers answers;
        // A one-shot read's, to ask it again.
        QByteArray id;
        QByteArray line;
        Went went;
        qint64 sentAt = 0;
        quint64 number = 0;
        // Time-outs before it went.
        quint64 timeouts = 0;
        // A read's takes a place; a write, or a command the user sends beside
        // the reads, does not.
        bool place = true;
        // Holds its place: not timed out.
        bool held = true;
    };
    struct OneShot
    {
        QPointer<QObject> owner;
        QByteArray id;
        QByteArray line;
        Went went;
        // Not to go before.
        qint64 due = 0;
        // The request it asks again after a time-out; 0: none.
        quint64 again = 0;
    };
    // The answers of a kind that may still come for copies ended together:
    // until the device answers what was asked after the last of them.
    struct Owed
    {
        int count = 0;
        quint64 after = 0;
    };
    struct Heard
    {
        QList<QObject const*> reads;
        // Those of `reads` with a read asked after a command out.
        QList<QObject const*> newer;
        QObject const* write = nullptr;
        quint64 number = 0;
    };

    explicit PollTurns(receiver::Signals& hub);

    // Sends the poll's request when a place is free.
    void ask(Poll& poll);
    // The poll no longer waits for its turn.
    void withdraw(Poll& poll);
    void gone(Poll& poll);

    void next();
    bool sendOneShot(qint64 now);
    void enter(Request request);
    void sent(QByteArray const& line);
    void bytes();
    void tick();
    // The program was held up just now, or its last hold-up ended within a
    // tick or as long ago as it lasted: bytes read now may have waited.
    bool heldUp(qint64 now) const;
    void heard(QByteArray const& body, QByteArray const& prefix);
    // Ends the requests [0, at) the device passed over and those `ends`.
    void end(qsizetype at, std::function<bool(Request const&)> const& ends);
    void ended(Request const& request, bool answered);
    // The device said its word on a request sent at `sentAt`: its silence
    // ends, and an answer `told` apart times it.
    void timed(qint64 sentAt, bool told);
    void expire();
    // A one-shot read of the request's owner and id waits for its turn.
    bool waits(Request const& request) const;
    void arm();
    void disconnected();
    qsizetype firstHeld() const;

    receiver::Signals& m_hub;
    // The ledger, in the order the requests went out.
    QList<Request> m_out;
    QList<Poll*> m_waiting;
    QList<OneShot> m_reads;
    // The read sending its request right now; a one-shot read or a write
    // going.
    Poll const* m_going = nullptr;
    bool m_sending = false;
    // After a time-out, a periodic read goes next.
    bool m_periodicNext = false;
    quint64 m_asked = 0;
    Heard m_last;
    // The kinds of sentence the device sends unasked.
    QSet<QByteArray> m_streamed;
    QHash<QByteArray, Owed> m_owed;
    // The smoothed time to the device's word and its variation, ms; -1:
    // none yet.
    qint64 m_smoothed = -1;
    qint64 m_variation = 0;
    // Time-outs so far.
    quint64 m_timeouts = 0;
    // Time-outs since the last answer told apart: each doubles the
    // time-out, and while there are any one read holds a place.
    int m_backoff = 0;
    // When the device last said its word; since when it works on the first
    // read holding a place: its last word, or the last time-out.
    qint64 m_lastAnswer = -1;
    qint64 m_workFrom = -1;
    // When the last bytes came from the device, and whether they were read
    // just after the program was held up.
    qint64 m_bytesAt = -1;
    bool m_bytesWaited = false;
    // The last tick of the watch, and the end and length of the last spell
    // the program was held up between two ticks.
    qint64 m_tickAt = -1;
    qint64 m_heldUpTo = -1;
    qint64 m_heldUpFor = 0;
    // The longest spell it was held up since the device's last word or the
    // last time-out.
    qint64 m_heldUpLongest = 0;
    QTimer m_watch;
    QElapsedTimer m_clock;
    QTimer m_expiry;
};

} // namespace receiver::data::control
