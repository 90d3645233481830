#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace support {

// Watches the process while a hostile peer works on it: a timer of 10 ms
// notes the longest time the event loop took to run it, both as time on the
// clock and as time the thread itself ran in between, and the resident
// memory is sampled on every tick against where it stood at start().
class LoopWatch : public QObject
{
public:
    LoopWatch();

    void start();
    void stop();

    // The longest gap between two ticks, in ms, on the clock: it also holds
    // the time a busy machine gave the process no processor.
    qint64 longestGap() const { return m_longestGap; }
    // The most processor time the thread spent between two ticks, in ms:
    // how long work on the thread held the event loop up.
    qint64 longestBusy() const { return m_longestBusy; }
    // The most the resident memory grew above its start, in bytes.
    qint64 growth() const { return m_peak - m_start; }
    // Whether the growth stayed below bytes. Always true under the address
    // sanitizer: its quarantine keeps freed memory resident, so the resident
    // size tells nothing there.
    bool grewLessThan(qint64 bytes) const;

    static qint64 residentBytes();
    // Processor time the calling thread has used, in ms.
    static qint64 threadCpuMs();

    // Runs a real event loop, as the program does (QTest::qWaitFor sleeps
    // between its rounds), until done() holds or ms passed; done() is asked
    // every few ms.
    static bool runUntil(std::function<bool()> const& done, int ms);

private:
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestGap = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestBusy = 0;
    qint64 m_start = 0;
    qint64 m_peak = 0;
};

} // namespace support
