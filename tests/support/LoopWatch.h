#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace support {

// Watches the process while a hostile peer works on it: a timer of 10 ms
// notes the longest time the event loop took to run it, both as time on the
// clock and as time the thread itself ran in between, and the memory in use
// is sampled on every tick against where it stood at start().
class LoopWatch : public QObject
{
public:
    LoopWatch();

    void start();
    void stop();

    // The loop kept turning: between two ticks, work on the thread never
    // held it up for more than 110 ms of processor time, and nothing stopped
    // it for a second on the clock (a loaded machine may still leave the
    // process waiting for a processor now and then). Under the sanitizers,
    // which slow every instruction, the bounds are 1 s and 3 s.
    bool keptTurning() const;
    // Both figures, for a failure message.
    QString turning() const;
    // The most the memory in use grew above its start, in bytes.
    qint64 growth() const { return m_peak - m_start; }
    bool grewLessThan(qint64 bytes) const { return growth() < bytes; }

    static qint64 residentBytes();
    // The memory in use: the resident size, or under the address sanitizer
    // the heap bytes allocated and not freed.
    static qint64 memoryBytes();

    // Runs a real event loop, as the program does (QTest::qWaitFor sleeps
    // between its rounds), until done() holds or ms passed; done() is asked
    // every few ms.
    static bool runUntil(std::function<bool()> const& done, int ms);

private:
    // Processor time the calling thread has used, in ms.
    static qint64 threadCpuMs();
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
