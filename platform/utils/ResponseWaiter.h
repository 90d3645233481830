#pragma once

#include <QObject>
#include <QTimer>

#include <cstdint>

namespace utils {

// Waits for an answer: after reset(), idle() comes once when count periods of
// timeout ms pass without another reset() or a stop().
//
// The time counts the program's own stalls too: an answer may have arrived
// while the event loop stood still and still wait to be read, or be read and
// wait for its queued delivery. So idle() is not given at once when the time
// is up: the event loop first turns (reading whatever the ports hold) and
// runs what is queued by then; an answer delivered meanwhile stops or resets
// the waiter, and no idle() follows. The waiter stays active until then.
class ResponseWaiter : public QObject
{
    Q_OBJECT

public:
    ResponseWaiter(int timeout, std::uint8_t count);

    void reset();
    void stop();
    bool isActive() const;

    int timeout() const { return m_timeout; }
    std::uint8_t count() const { return m_count; }

signals:
    void idle();

private:
    void tick();
    void settled();

    int const m_timeout;
    std::uint8_t const m_count;
    std::uint8_t m_passed = 0;
    QTimer m_timer;
    // Runs after the event loop has turned once more since the time was up.
    QTimer m_settle;
    // Counts reset() and stop() calls, so that a verdict queued before one of
    // them is not given.
    quint64 m_round = 0;
    // The time is up and the verdict waits for what was queued before it.
    bool m_settling = false;
};

} // namespace utils
