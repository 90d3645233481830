#pragma once

#include <QTimer>

#include <functional>

namespace receiver::data::control {

// The program's own hold-ups, watched while something is asked of the
// device: a tick of the watch twice as late as its interval shows the event
// loop was held up, and bytes read then may have waited for the program.
class HoldUps
{
public:
    // The watch's interval, ms.
    static constexpr qint64 watch = 100;

    explicit HoldUps(std::function<qint64()> clock);

    // Watches from now on, or no more.
    void watching(bool on);
    // The program was held up just now, or a hold-up ended within a tick or
    // as long ago as it lasted: bytes read `at` may have waited.
    bool now(qint64 at) const;
    // How much longer than a time-out an answer may have waited to be read
    // `at` (now()): the longest hold-up since forget(), or the one going on.
    qint64 grace(qint64 at) const;
    // The device spoke, or the time-out ran out: earlier hold-ups count no more.
    void forget() { m_longest = 0; }

private:
    std::function<qint64()> const m_clock;
    QTimer m_timer;
    qint64 m_tickAt = -1;
    // Until when bytes read may have waited for a hold-up between two ticks.
    qint64 m_waitedUntil = -1;
    qint64 m_longest = 0;
};

} // namespace receiver::data::control
