#pragma once

#include <QList>
#include <QObject>

namespace receiver {
class Signals;
}

namespace receiver::data::control {

class Poll;

// The periodic reads of one hub take turns: at most `limit` of their
// requests are at the device at a time, the others go out in the order
// they asked as the answers come. A device that answers one command at a
// time thus holds a few reads at most, and a command the user sends beside
// them is answered after these.
class PollTurns : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype limit = 3;

    // The hub's turns, made on first use; they live as long as the hub.
    static PollTurns& of(receiver::Signals& hub);

    // Sends the poll's request now if a turn is free, else queues it.
    void ask(Poll& poll);
    // The poll's request is answered, timed out or gone: its turn goes to
    // the next one waiting.
    void release(Poll& poll);
    // The poll no longer waits for its turn.
    void withdraw(Poll& poll);

    qsizetype out() const { return m_out.size(); }
    qsizetype waiting() const { return m_waiting.size(); }

private:
    explicit PollTurns(receiver::Signals& hub);

    void next();
    void disconnected();

    QList<Poll*> m_out;
    QList<Poll*> m_waiting;
};

} // namespace receiver::data::control
