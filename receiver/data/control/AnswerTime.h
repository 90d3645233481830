#pragma once

#include <QtGlobal>

namespace receiver::data::control {

// What a device's answers taught of its time, as a careful link layer
// learns it: the smoothed time to its word and its variation, from answers
// told apart, and a back-off after each time-out. The backed-off time-out is
// kept until an answer told apart times the device again (Karn's rule), so a
// device that became slow is waited for until its new time is learned, and
// the smoothed time follows it up as well as down. Times in ms.
class AnswerTime
{
public:
    // The least time-out, and the one before the device said anything.
    static constexpr qint64 floor = 500;
    static constexpr qint64 unknown = 1000;
    // The longest time-out of a silence.
    static constexpr qint64 quietest = 3000;
    // Answers that tell a device's times well enough to tell an answer apart
    // by its time.
    static constexpr int told = 8;

    bool known() const { return m_smoothed >= 0; }
    // An answer told apart took `time`: the back-off ends.
    void learn(qint64 time);
    // It was silent for the time-out.
    void timedOut() { ++m_backoff; }

    // The time-out now: the smoothed time plus four times its variation, at
    // least twice the smoothed time and `floor`; `unknown` before. Each
    // time-out of a silence doubles it, up to `quietest` (or the learned).
    qint64 hold() const;
    // One answer time: the smoothed time and half as much again, or four
    // times its variation; before anything is learned, the first time-out.
    qint64 pace() const;
    // An answer came `time` after a request sent again to an idle device,
    // the device silent `older` on the request before it: it is the newer's
    // own (the older was lost, the device deaf meanwhile) when that time is
    // usual and the older waited over twice the longest the device took
    // lately; before anything is learned (or, of a device whose times vary as
    // much as they are long, before `told` answers), when it came within
    // the longest time-out and the older waited longer than that.
    bool own(qint64 time, qint64 older) const;

private:
    // Four times the variation, at least `eighths` of the smoothed time.
    qint64 margin(qint64 eighths) const;

    qint64 m_smoothed = -1;
    // The longest time learned lately, and how many were learned.
    qint64 m_longest = 0;
    int m_samples = 0;
    qint64 m_variation = 0;
    int m_backoff = 0;
};

} // namespace receiver::data::control
