#pragma once

#include "receiver/data/control/PollTurns.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>

namespace receiver::data::control {

// One owner of a periodic read of `line` at the hub's turns (PollTurns):
// request() makes it an owner of the line; a request of the line out that
// answers it serves it, otherwise one goes in the line's turn and `went` is
// told. The line's answer, or the device passing over it or silent on it for
// the time-out, ends its part (out() is false again), so a read slower than
// its period keeps the device's pace.
class Poll : public QObject
{
public:
    // Whether an answer tagged with this prefix is the read's.
    using Answers = PollTurns::Answers;
    using Went = PollTurns::Went;

    Poll(receiver::Signals& hub, Answers answers, QByteArray line, Went went = {});
    // A read whose answers are tagged with its command id.
    Poll(receiver::Signals& hub, QByteArray const& id, QByteArray line, Went went = {});
    ~Poll() override;

    // Asks now, or in its turn; while a request is out, once that ends.
    void request();
    // Asks no more; a request at the device still ends with its answer.
    void stop();

    // A request of its line is out for it.
    bool out() const;
    // It waits for its line's turn.
    bool queued() const;

private:
    friend class PollTurns;

    QPointer<PollTurns> const m_turns;
    Answers const m_answers;
    QByteArray const m_line;
    Went const m_went;
    // Asked again while out.
    bool m_again = false;
};

} // namespace receiver::data::control
