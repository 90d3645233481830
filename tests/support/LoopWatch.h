#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace support {

// Watches the process while a hostile peer works on it: a timer of 10 ms
// notes the longest time the event loop took to run it, as time on the
// clock, as time the thread itself ran in between, and as time it was
// blocked in between (neither running nor waiting for a processor: asleep in
// a call that waits), and the memory in use is sampled on every tick against
// where it stood at start(). The time on the clock less the time the thread
// waited for a processor is the program's own part of it.
class LoopWatch : public QObject
{
public:
    LoopWatch();

    void start();
    void stop();

    // The loop kept turning: between two ticks, work on the thread never
    // held it up for more than 110 ms of processor time, a call that waits
    // never blocked it for more than 500 ms, and nothing of the program's
    // own stopped it for a second on the clock. A loaded machine may leave
    // the thread waiting for a processor, for seconds now and then; that
    // wait is the machine's, neither work nor blocking, and is not held
    // against the loop (where the kernel keeps no figure of it, the whole
    // time on the clock is). Under the sanitizers, which slow every
    // instruction but no sleep, the bounds of processor time and clock are
    // 1 s and 3 s.
    bool keptTurning() const;
    // The figures, for a failure message.
    QString turning() const;
    // How long the machine held the thread that started the watch up since
    // start(), in ms (up to stop()): what it waited for a processor
    // meanwhile, the part of a span on the clock that the program could not
    // have shortened. The time the program itself kept its loop busy or
    // asleep is not in it. 0 where the kernel keeps no such figure.
    qint64 heldMs() const;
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
    // The same, with ms of the program's own time: the clock less what its
    // threads waited for a processor meanwhile (a peer's thread, or Qt's
    // network thread, as well as this one). A loaded machine stretches the
    // clock, not this; where the kernel keeps no such figure, it is the
    // clock. Ten times ms on the clock ends the wait in any case.
    static bool runUntilOwnTime(std::function<bool()> const& done, int ms);

    // How long the calling thread has been kept waiting for a processor, in
    // ms: on a loaded machine, the part of a span on the clock that the
    // thread itself could not have shortened (0 where the kernel keeps no
    // such figure).
    static qint64 waitedForProcessorMs();
    // The same for every thread of the process, summed.
    static qint64 threadsWaitedForProcessorMs();

    // A thread's time on a processor and waiting for one, in ns.
    struct Scheduled
    {
        qint64 running = 0;
        qint64 waiting = 0;
    };
    // Read from the kernel's scheduler statistics of the calling thread, or
    // of the one at path; nothing where it keeps none.
    static std::optional<Scheduled> scheduled(QString const& path = QStringLiteral("/proc/thread-self/schedstat"));

private:
    // Processor time the calling thread has used, in ms.
    static qint64 threadCpuMs();
    // What the watched thread waited for a processor since start(), in ms.
    qint64 waitedSinceStart() const;
    void tick();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longestGap = 0;
    // The watched thread's scheduler statistics, what it had waited for a
    // processor at start() (ns), and what it waited up to stop().
    QString m_thread;
    std::optional<qint64> m_waitedFrom;
    qint64 m_held = 0;
    qint64 m_lastCpu = 0;
    qint64 m_longestBusy = 0;
    qint64 m_lastNs = 0;
    std::optional<Scheduled> m_lastScheduled;
    qint64 m_longestBlocked = 0;
    // The longest time between two ticks less what the thread waited for a
    // processor in it.
    qint64 m_longestOwnGap = 0;
    qint64 m_start = 0;
    qint64 m_peak = 0;
};

} // namespace support
