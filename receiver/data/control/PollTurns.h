#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QSet>
#include <QTimer>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// The periodic reads of one hub take turns: at most `limit` of their
// requests hold a turn at a time, the others go out in the order they asked
// as turns come free. A device that answers one command at a time thus
// holds a few reads at most, and a command the user sends beside them is
// answered after these.
//
// The turns hear every answer on the hub, so that a request ends with its
// answer whether or not its read still listens. A request holds its turn
// until its answer, its time-out, or as long as the device takes now: from
// when it went out, or from the device's last answer if that came later,
// `factor` times the longest the device took for one of its last `kept`
// answers, for itself and each request before it that still holds a turn,
// and never under `floor` ms; before the device has answered anything,
// `unknown` ms for itself and each one before it (the slowest link served
// answers a command in under a second). A request past that bound is one
// the device leaves unanswered: it gives its turn back but stays out until
// its time-out, so its read still sends nothing more. Such a read waits
// behind the others for its next turn, and gives that turn up to a read
// that the device answers; an answer ends this.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype limit = 3;
    static constexpr qint64 factor = 4;
    static constexpr qsizetype kept = 8;
    static constexpr qint64 floor = 500;
    static constexpr qint64 unknown = 1000;

    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub);

    // Requests holding a turn; at the device (with or without one); waiting.
    qsizetype taken() const { return m_turns.size(); }
    qsizetype atDevice() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size(); }
    // How long the request holding the turn `turn` (0 for the one that went
    // out first) may keep it, in ms.
    qint64 hold(qsizetype turn) const;

private:
    friend class Poll;

    explicit PollTurns(receiver::Signals& hub);

    // Sends the poll's request now if a turn is free, else queues it.
    void ask(Poll& poll);
    // The poll no longer waits for its turn.
    void withdraw(Poll& poll);
    void timedOut(Poll& poll);
    void gone(Poll& poll);

    qint64 since(Poll const& poll) const;
    void take(Poll& poll);
    void queue(Poll& poll);
    void heard(QByteArray const& body, QByteArray const& prefix);
    void answered(Poll& poll);
    void next();
    void expire();
    void arm();
    void disconnected();

    // Holding a turn, in the order they went out.
    QList<Poll*> m_turns;
    // At the device, in the order they went out.
    QList<Poll*> m_out;
    QList<Poll*> m_waiting;
    // Reads whose request the device left unanswered past its bound.
    QSet<Poll const*> m_unanswered;
    // The time the device took for each of its last answers, in ms.
    QList<qint64> m_times;
    qint64 m_lastAnswer = -1;
    QElapsedTimer m_clock;
    QTimer m_expiry;
};

} // namespace receiver::data::control
