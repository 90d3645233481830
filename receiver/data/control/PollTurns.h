#pragma once

#include "receiver/data/control/AnswerTime.h"
#include "receiver/data/control/HoldUps.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QHash>
#include <QTimer>

#include <functional>
#include <map>
#include <tuple>
#include <utility>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// The ledger of what one hub has asked of its device, in the order it went,
// and the turns of the reads that ask it: a careful link layer's rules.
//
// A read's line is the unit: its owners (periodic and one-shot reads) share
// one request of it at the device, whose answer serves every owner that
// asked before it went, or after, up to a command sent beside the reads. A
// write, and any "$" line sent beside the reads (one that sets is a write),
// is a request of its own; data the device takes without a word is none.
//
// The device answers in order: an answer ends the oldest request it fits,
// those before it were passed over; a verdict is its own write's, a value
// reaches a write only while no read of its kind is in the ledger. The
// later requests of its line are served with it and keep the line for their
// own answer, as long as this one took the device and half as much again;
// only a steady device's answer that came as the newest's own would, sent
// again to an idle device, is the newest's (the older was lost). A frame
// that could not be read is the device's word on the oldest request it had
// not spoken on: that one holds no place and keeps its line one answer time
// (its answer may still come), then its owners ask again, as after a whole
// answer. A sentence of a kind once heard beyond what was asked may be one
// the device sends unasked: heard while a read sent before its own is still
// owed, it serves the owners of its lines and passes over nothing, its own
// request staying for its word. A kind of sentence heard beyond what was
// asked twice within the longest time-out is one the device sends unasked:
// while it keeps coming its lines are not asked, and each serves their
// owners so.
//
// A request is at the device until answered or passed over, given up or
// not. At most the window's reads are (`limit`, a one-shot read first, then
// in order of waiting), and a line goes only while none of its requests is.
// The device silent on the first read out for the time-out (from its going
// or the device's last word, which ends with the last byte of a frame, the
// program's longest hold-up since not counted), every read out is given up,
// the time-out doubles (up to `quietest`) and the window closes: one request
// goes, a line that waited first, else the line given up first again (the
// read given up first, at an earlier time-out for the latter, is taken for
// lost to make room), the window then one; each answer opens it by one. The
// time-out (AnswerTime) is learned from answers to requests sent once, none
// of their line at the device before or after them, late ones too, from the
// request or the end of the device's previous word to the answer's first
// byte (bytes read after a hold-up tell nothing); the doubled time-out is
// kept until such an answer.
//
// So a device answering in S ms, a page reading n lines each every P ms:
// each line is read every max(P, n x S) ms, each answer at most n x S old;
// a device that becomes slower is waited for, never asked twice for a line
// once two answers told its new time; a deaf device gets one request a
// time-out, the time-out doubling up to `quietest`.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    using Answers = std::function<bool(QByteArray const& prefix)>;
    using Went = std::function<void()>;

    // Reads holding a place at once.
    static constexpr qsizetype limit = 3;
    // The answer time's bounds and the watch on the program's hold-ups, ms.
    static constexpr qint64 floor = AnswerTime::floor;
    static constexpr qint64 unknown = AnswerTime::unknown;
    static constexpr qint64 quietest = AnswerTime::quietest;
    static constexpr qint64 watch = HoldUps::watch;
    // The most requests the ledger keeps; the oldest that hold no place go.
    static constexpr qsizetype kept = 64;

    // The time the turns keep, ms: a steady clock unless a test sets its own.
    using Clock = std::function<qint64()>;
    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub, Clock clock = {});

    // A one-shot read of `owner`: it owns `line` until an answer tagged `id`
    // comes; `went` is told when a request of the line goes out for it (or is
    // out already). `inTurn`: asked again to follow the device, it takes its
    // turn with the periodic reads. Nothing goes once the owner is gone.
    void read(QObject& owner, QByteArray const& id, QByteArray const& line, Went went = {}, bool inTurn = false);
    // The one-shot reads of `owner` are not asked (again).
    void cancel(QObject const& owner);
    // A write of `owner`: `line` goes out at once, and its verdict, tagged
    // with the line's id or with none, is the owner's.
    void write(QObject& owner, QByteArray const& line);
    // Bytes the device takes without a word (correction data): they go out
    // on the hub and are no request.
    void pass(QByteArray const& data);
    // Bytes came from the device: `frames` answers or sentences ended in
    // them, and `open`, one began and has not ended (bytes outside a frame
    // are no answer arriving).
    void received(qsizetype frames, bool open);
    // Of the frames ended, one that could not be read came now, in the order
    // of the answers heard.
    void unread();

    enum class Answered { Other, Read, Write };
    // What of `owner`'s the answer being delivered is to: a line it owns, its
    // write, or nothing of its own.
    Answered answered(QObject const& owner) const
    {
        return m_last.write == &owner ? Answered::Write : m_last.reads.contains(&owner) ? Answered::Read : Answered::Other;
    }
    // The answer being delivered is of a line `owner` owns, to a request
    // sent before a command it asked after: it waits for the newer word.
    bool superseded(QObject const& owner) const { return m_last.newer.contains(&owner); }
    // `owner` owns a line: a request is out for it or waits to go.
    bool awaited(QObject const& owner) const { return part(owner) != Part::None; }
    bool writing(QObject const& owner) const;
    // An answer tagged `id` may still come: a read of it is in the ledger.
    bool owes(QByteArray const& id) const;
    // Requests sent so far; the first the answer being delivered ended (0:
    // none): `lastHeard() <= mark` may be the word on what `mark` asked.
    quint64 asked() const { return m_asked; }
    quint64 lastHeard() const { return m_last.number; }

    // Reads holding a place; requests in the ledger; owners waiting for a
    // request to go.
    qsizetype taken() const;
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const;
    // The time-out now; the time-outs run out so far.
    qint64 hold() const { return m_answerTime.hold(); }
    quint64 timeouts() const { return m_timeouts; }

private:
    friend class Poll;

    // A time not told, and bytes that may have waited for the program.
    static constexpr qint64 untold = -2, waitedFor = -1;

    // Who owns a line: a periodic read, or a one-shot read's owner.
    struct Owner
    {
        Poll* poll = nullptr;
        QPointer<QObject> object;
        QByteArray id;
        Went went;
        // The last command sent when it asked; a request after it answers it.
        quint64 after = 0;
        // Not to be asked before (a one-shot read the device passed over).
        qint64 due = 0;
        // The line's request is out for it.
        bool out = false;
        // Takes its turn with the periodic reads: one, or a one-shot read so asked.
        bool inTurn = false;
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
        Answers answers;
        // The line sent; a write's owner.
        QByteArray line;
        QPointer<QObject> owner;
        qint64 sentAt = 0;
        quint64 number = 0;
        // Sent once: no request of its line was at the device before it.
        bool once = false;
        // The time-out it was given up at.
        quint64 spell = 0;
        // The device spoke on it with a frame that could not be read.
        bool unread = false;
        // A read holding its place, a command awaiting its word.
        bool held = true;
        // A read served with its line's answer: it keeps the line (not a
        // place) for its own for this many ms of the device's silence.
        qint64 wait = 0;
    };
    struct Heard
    {
        QList<QObject const*> reads;
        QList<QObject const*> newer;
        QObject const* write = nullptr;
        quint64 number = 0;
    };
    enum class Part { None, Waiting, Out };

    explicit PollTurns(receiver::Signals& hub);

    Part part(QObject const& owner) const;
    // A periodic read asks, or waits no more (`gone`: owns its line no more).
    void ask(Poll& poll);
    void leave(Poll& poll, bool gone);
    // `owner` owns `line` from now on, and the next request goes if it may.
    void join(QByteArray const& line, Answers const& answers, Owner owner);
    // The owners `which` names own their lines no more.
    void drop(std::function<bool(Owner const&)> const& which);
    void next();
    quint64 enter(Request request);
    void sent(QByteArray const& line);
    void heard(QByteArray const& body, QByteArray const& prefix);
    // Ends the requests [0, at), passed over, and the one numbered `answered`;
    // the reads of its line in (at, last] are served, and stay (`wait`, above).
    void end(qsizetype at, quint64 answered, qsizetype last = 0, qint64 wait = 0);
    // Requests of a line ended, the newest answered `answeredBy` (0: none),
    // serving the owners that asked before it; `heldEnded`, the one holding
    // its place ended: owners not served ask again (one-shot after `delay`;
    // -1: after their own period, or a time-out, as after an answer).
    void settle(QByteArray const& line, quint64 answeredBy, bool heldEnded, qint64 delay);
    // One-shot reads passed over have the answer of their kind.
    void served(QByteArray const& prefix);
    // The device's word, on a request or not, ended at `end`.
    void spoke(qint64 end);
    qint64 elapsed() const { return m_now ? m_now() : m_clock.elapsed(); }
    // The first and last byte of the frame heard first and not yet told.
    std::pair<qint64, qint64> heardFirst();
    // Reads at the device, given up or not.
    qsizetype reads() const;
    // Sentences tagged `prefix`, `asked` by lines sent, keep coming unasked.
    bool flowing(QByteArray const& prefix, quint64 asked, qint64 now);
    // Until when the line's sentences keep coming unasked (-1: they do not).
    qint64 fedUntil(Line const& line) const;
    void expire();
    qint64 due(Request const& request) const;
    void arm();
    void disconnected();

    receiver::Signals& m_hub;
    // The ledger, in the order the requests went out.
    QList<Request> m_out;
    std::map<QByteArray, Line> m_lines;
    bool m_sending = false;
    // While silent, a periodic read goes next.
    bool m_periodicNext = false;
    quint64 m_asked = 0;
    quint64 m_order = 0;
    // The last write or command sent beside the reads.
    quint64 m_lastCommand = 0;
    Heard m_last;
    // Of each line a read or command sent: what answers it, how many went.
    std::map<QByteArray, std::pair<Answers, quint64>> m_sentOf;
    // Of each kind of sentence a line sent asks: how many were heard, how
    // many more than asked, when that grew last, and until when it keeps
    // coming (-1: it does not).
    struct Sentences
    {
        quint64 said = 0;
        quint64 beyond = 0;
        qint64 grew = -1;
        qint64 until = -1;
    };
    QHash<QByteArray, Sentences> m_kinds;
    // When a one-shot read was last served, and how long after it asks
    // again when it follows the device.
    QHash<QObject const*, std::pair<qint64, qint64>> m_served;
    // Reads at the device at most; 0 after a time-out: one request goes
    // whatever it may still hold, and the window is one.
    qsizetype m_window = limit;
    quint64 m_timeouts = 0;
    // The device's time, forgotten with it (ms, -1: none): its last word and
    // since when it works on the first read out; the first and last bytes of
    // frames ended until heard, and of one arriving.
    AnswerTime m_answerTime;
    struct Times
    {
        qint64 lastAnswer = -1;
        qint64 workFrom = -1;
        QList<std::pair<qint64, qint64>> ended;
        qint64 begun = untold;
        qint64 bytesAt = -1;
    } m_time;
    QElapsedTimer m_clock;
    Clock m_now;
    HoldUps m_heldUp{ [this] { return elapsed(); } };
    QTimer m_expiry;
};

} // namespace receiver::data::control
