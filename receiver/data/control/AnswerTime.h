#pragma once

#include <QtGlobal>

namespace receiver::data::control {

// What a device's answers taught of its time, as a careful link layer
// learns it: the smoothed time to its word and its variation, from answers
// told apart, and a back-off after each time-out while it is silent. Times
// in ms.
class AnswerTime
{
public:
    // The least time-out, and the one before the device said anything.
    static constexpr qint64 floor = 500;
    static constexpr qint64 unknown = 1000;
    // The longest time-out of a silence.
    static constexpr qint64 quietest = 3000;

    bool known() const { return m_smoothed >= 0; }
    // An answer told apart took `time`.
    void learn(qint64 time);
    // The device spoke; `told`, on a request told apart: its silence ended.
    void spoke(bool told);
    // It was silent for the time-out.
    void timedOut() { ++m_backoff; }
    bool silent() const { return m_backoff > 0; }

    // The time-out now: the smoothed time plus four times its variation, at
    // least twice the smoothed time and `floor`; `unknown` before. Each
    // time-out of a silence doubles it, up to `quietest` (or the learned).
    qint64 hold() const;
    // One answer time: the smoothed time and half as much again, or four
    // times its variation; the time-out before anything is learned.
    qint64 pace() const;
    // An answer came `time` after a request, the device silent `older` on
    // an older one: it is the request's own when that time is usual; before
    // anything is learned, when it came within the longest time-out and the
    // older waited over twice that, longer than a device behind its
    // time-out is waited for (it was lost, the device deaf meanwhile).
    bool own(qint64 time, qint64 older) const;

private:
    // `time` is one the device takes: within its variation of the smoothed
    // time (at least a quarter of it, or a tenth of the floor, above).
    bool usual(qint64 time) const;
    // Four times the variation, at least `eighths` of the smoothed time.
    qint64 margin(qint64 eighths) const;

    qint64 m_smoothed = -1;
    qint64 m_variation = 0;
    int m_backoff = 0;
};

} // namespace receiver::data::control
