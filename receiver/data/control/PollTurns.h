#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>
#include <map>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// The ledger of what one hub has asked of its device, and the turns of the
// reads that ask it. One rule and one clock:
//
// A read's line is the unit. Whoever wants it (a periodic read, the owner of
// a one-shot read) is one of its owners; one request of it is out at a
// time, and its answer serves every owner that asked before it went or
// after, up to a command sent beside the reads (which may change what it
// reads: an owner asking after one waits for the next request). A write is
// a request of its own; so is a line the user sends that starts with "$".
// Data the device takes without a word (corrections) is no request.
//
// The device answers in order. An answer ends the first request in the
// ledger it fits, and the requests sent before that were passed over: they
// end too. A write's verdict is its own; a value reaches a write only while
// no read of its kind is out. A sentence that fits nothing shows a kind the
// device streams, unless it is the late answer to a request given up; a
// streamed sentence passes over nothing.
//
// At most `limit` reads hold a place at the device, the one-shot reads (a
// section opening, the device search) before the periodic ones. A read
// holds its place until its answer, or until the device has been silent on
// the first read out for the time-out, counted from its going out or the
// device's last word, whichever came later, without the longest spell the
// program itself was held up since. Then no read holds a place: each stays
// in the ledger for a late answer, a one-shot read is asked again at once,
// a periodic one when its owner asks (at once if it asked meanwhile). A
// command beside the reads that gets no word within the time-out ends
// there. Once the time-out is learned, the answer to a read given up ends
// the read asked again after it as well: a lost command or answer costs a
// read one time-out; before, that one waits for its own answer, so that a
// slow device's late answers are not taken for the next ones.
//
// The time-out is learned as a careful link layer learns it: only from
// answers that can be told apart (one read of the kind ended, nothing timed
// out since it went), as the smoothed time plus four times its variation,
// at least twice the smoothed time and `floor`; `unknown` before the first.
// A time runs from the request's going out or the device's previous word,
// whichever came later, to the arrival of the answer's bytes; bytes read
// right after the program was held up, or within half the floor of the
// previous answer (handed over together by the link), tell nothing.
//
// Each time-out doubles the time-out, up to `quietest` (or the learned one,
// if longer), until an answer told apart; and until the device says any
// word only one read holds a place, a one-shot and a periodic one in turn.
// So a device deaf for a while gets one request at a time, at most
// `quietest` apart. A 700 ms receiver (time-out 1.4 s) that loses one
// answer of a read asked every second shows one gap of about 2 s, then 1 s.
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

    // A one-shot read of `owner`: it owns `line` until an answer tagged `id`
    // comes; `went` is told when a request of the line goes out for it (or
    // is out already). Nothing goes once the owner is gone.
    void read(QObject& owner, QByteArray const& id, QByteArray const& line, Went went = {});
    // The one-shot reads of `owner` are not asked (again).
    void cancel(QObject const& owner);
    // A write of `owner`: `line` goes out at once, and its verdict, tagged
    // with the line's id or with none, is the owner's.
    void write(QObject& owner, QByteArray const& line);
    // Bytes the device takes without a word (correction data): they go out
    // on the hub and are no request.
    void pass(QByteArray const& data);

    enum class Answered { Other, Read, Write };
    // What of `owner`'s the answer being delivered ended: its read, its
    // write, or nothing of its own.
    Answered answered(QObject const& owner) const;
    // The answer being delivered is of a line `owner` owns, to a request
    // sent before a command it asked after: it waits for the newer word.
    bool superseded(QObject const& owner) const;
    // A one-shot read of `owner` is out or waits to go.
    bool awaited(QObject const& owner) const;
    bool writing(QObject const& owner) const;
    // An answer tagged `id` may still come: a read of it is in the ledger,
    // or one given up may be answered late.
    bool owes(QByteArray const& id) const;
    // How many requests were sent so far, and the first request the answer
    // being delivered ended (0: none); an answer with `lastHeard() <= mark`
    // may be the device's word on what was asked by `mark`.
    quint64 asked() const { return m_asked; }
    quint64 lastHeard() const { return m_last.number; }

    // Reads holding a place; requests in the ledger; owners waiting for a
    // request to go.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const;
    // The time-out now.
    qint64 hold() const;

private:
    friend class Poll;

    // Who waits for a line's answer: a periodic read, or a one-shot read's owner.
    struct Owner
    {
        Poll* poll = nullptr;
        QPointer<QObject> object;
        QByteArray id;
        Went went;
        // The last command sent when it asked: only a request sent after
        // that answers it.
        quint64 after = 0;
        // Not to be asked before (a one-shot read the device passed over).
        qint64 due = 0;
        // A request of the line is out for it.
        bool out = false;
    };
    struct Line
    {
        Answers answers;
        QList<Owner> owners;
        // Its request holding a place; 0: none.
        quint64 held = 0;
        // When it began to wait for a place.
        quint64 order = 0;
    };
    enum class Kind { Read, Write, Command };
    struct Request
    {
        Kind kind = Kind::Read;
        // A read's line; a write's owner.
        QByteArray line;
        QPointer<QObject> owner;
        Answers answers;
        qint64 sentAt = 0;
        quint64 number = 0;
        // Time-outs before it went.
        quint64 timeouts = 0;
        // A read holding its place, a command awaiting its word.
        bool held = true;
    };
    struct Late
    {
        Answers answers;
        quint64 number = 0;
    };
    struct Heard
    {
        QList<QObject const*> reads;
        QList<QObject const*> newer;
        QObject const* write = nullptr;
        quint64 number = 0;
    };

    explicit PollTurns(receiver::Signals& hub);

    // The periodic read asks; a read out asks again when answered.
    void ask(Poll& poll);
    // The poll no longer waits for its turn; it is gone.
    void withdraw(Poll& poll);
    void gone(Poll& poll);

    void join(QByteArray const& line, Answers const& answers, Owner owner);
    // The owners `which` names own their lines no more.
    void drop(std::function<bool(Owner const&)> const& which);
    void next();
    void send(QByteArray const& line);
    // Enters the request in the ledger; its number.
    quint64 enter(Request request);
    void sent(QByteArray const& line);
    void bytes();
    void tick();
    // The program was held up just now, or its last hold-up ended within a
    // tick or as long ago as it lasted: bytes read now may have waited.
    bool heldUp(qint64 now) const;
    void heard(QByteArray const& body, QByteArray const& prefix);
    // Ends the requests [0, at), which the device passed over, and those
    // numbered in `answered`, which it answered.
    void end(qsizetype at, QList<quint64> const& answered);
    // A line's request ended: answered, it serves the owners; passed over
    // or given up, its owners ask again (a one-shot read after `delay`).
    void settle(Request const& request, bool answered, qint64 delay);
    // The device said its word on a request sent at `sentAt`: its silence
    // ends, and an answer `told` apart times it.
    void spoke(qint64 sentAt, bool told);
    void served(QByteArray const& prefix);
    void expire();
    // The request ends without its answer, which may still come late.
    void late(Request const& request);
    void arm();
    void disconnected();
    qint64 due(Request const& request) const;

    receiver::Signals& m_hub;
    // The ledger, in the order the requests went out.
    QList<Request> m_out;
    std::map<QByteArray, Line> m_lines;
    // Requests ended without their answer that may still get it late.
    QList<Late> m_late;
    // The periodic reads to ask again once an answer is handled.
    QList<QPointer<Poll>> m_again;
    bool m_sending = false;
    // While silent, a periodic read goes next.
    bool m_periodicNext = false;
    quint64 m_asked = 0;
    quint64 m_order = 0;
    // The last write or command sent beside the reads.
    quint64 m_lastCommand = 0;
    Heard m_last;
    // The kinds of sentence the device sends unasked.
    QSet<QByteArray> m_streamed;
    // The smoothed time to the device's word and its variation, ms; -1:
    // none yet.
    qint64 m_smoothed = -1;
    qint64 m_variation = 0;
    // Time-outs so far, and since the device's silence ended: each doubles
    // the time-out, and while there are any one read holds a place.
    quint64 m_timeouts = 0;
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
