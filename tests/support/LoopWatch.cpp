#include "support/LoopWatch.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <ctime>

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define VIZIZI_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VIZIZI_ASAN 1
#endif
#endif
#ifdef VIZIZI_ASAN
// From the address sanitizer's run-time (its header is clang's alone).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace support {

namespace {

#ifdef VIZIZI_ASAN
// Code under the sanitizers runs a few times slower: a stall that means a
// fault still takes seconds there.
constexpr qint64 busyBound = 1000;
constexpr qint64 gapBound = 3000;
#else
constexpr qint64 busyBound = 110;
constexpr qint64 gapBound = 1000;
#endif
// A sleep takes as long under the sanitizers: the loop itself waits at most
// one tick (10 ms) between two ticks.
constexpr qint64 blockedBound = 500;

} // namespace

LoopWatch::LoopWatch()
{
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopWatch::tick);
}

void LoopWatch::start()
{
    m_start = m_peak = memoryBytes();
    m_longestGap = 0;
    m_held = 0;
    m_longestBusy = 0;
    m_longestBlocked = 0;
    m_longestOwnGap = 0;
    m_clock.start();
    m_last = 0;
    m_lastNs = 0;
    m_lastCpu = threadCpuMs();
    m_thread = QStringLiteral("/proc/self/task/%1/schedstat").arg(gettid());
    m_lastScheduled = scheduled(m_thread);
    m_waitedFrom.reset();
    if (m_lastScheduled)
        m_waitedFrom = m_lastScheduled->waiting;
    m_timer.start();
}

void LoopWatch::stop()
{
    tick();
    m_held = waitedSinceStart();
    m_timer.stop();
}

qint64 LoopWatch::heldMs() const
{
    return m_timer.isActive() ? waitedSinceStart() : m_held;
}

qint64 LoopWatch::waitedSinceStart() const
{
    // Read at once rather than at the last tick: a span often ends right
    // after the hold-up that the next tick would have seen.
    std::optional<Scheduled> const times = scheduled(m_thread);
    if (!times || !m_waitedFrom)
        return 0;
    return qMax<qint64>(0, times->waiting - *m_waitedFrom) / 1000000;
}

qint64 LoopWatch::residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    QList<QByteArray> const fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

qint64 LoopWatch::threadCpuMs()
{
    timespec used{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used) != 0)
        return 0;
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

std::optional<LoopWatch::Scheduled> LoopWatch::scheduled(QString const& path)
{
    // "<ns on a processor> <ns runnable, waiting for one> <time slices>"
    QFile schedstat(path);
    if (!schedstat.open(QIODevice::ReadOnly))
        return std::nullopt;
    QList<QByteArray> const fields = schedstat.readAll().simplified().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    bool running = false;
    bool waiting = false;
    Scheduled const times{fields.at(0).toLongLong(&running), fields.at(1).toLongLong(&waiting)};
    if (!running || !waiting)
        return std::nullopt;
    return times;
}

qint64 LoopWatch::waitedForProcessorMs()
{
    std::optional<Scheduled> const times = scheduled();
    return times ? times->waiting / 1000000 : 0;
}

qint64 LoopWatch::threadsWaitedForProcessorMs()
{
    qint64 waiting = 0;
    QString const tasks = QStringLiteral("/proc/self/task");
    for (QString const& thread : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (std::optional<Scheduled> const times = scheduled(tasks + '/' + thread + QStringLiteral("/schedstat")))
            waiting += times->waiting;
    }
    return waiting / 1000000;
}

QString LoopWatch::turning() const
{
    return QStringLiteral("longest busy %1 ms, longest blocked %2 ms, longest gap %3 ms, "
                          "longest gap less the wait for a processor %4 ms")
        .arg(m_longestBusy)
        .arg(m_longestBlocked)
        .arg(m_longestGap)
        .arg(m_longestOwnGap);
}

bool LoopWatch::keptTurning() const
{
    return m_longestBusy <= busyBound && m_longestBlocked <= blockedBound && m_longestOwnGap <= gapBound;
}

qint64 LoopWatch::memoryBytes()
{
#ifdef VIZIZI_ASAN
    // The sanitizer's quarantine keeps freed memory resident, so the resident
    // size says nothing there; the bytes allocated and not yet freed do.
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    return residentBytes();
#endif
}

bool LoopWatch::runUntil(std::function<bool()> const& done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    check.start();
    limit.start(ms);
    loop.exec();
    return done();
}

bool LoopWatch::runUntilOwnTime(std::function<bool()> const& done, int ms)
{
    if (done())
        return true;
    QElapsedTimer clock;
    clock.start();
    qint64 const waitedBefore = threadsWaitedForProcessorMs();
    auto const own = [&] { return clock.elapsed() - (threadsWaitedForProcessorMs() - waitedBefore); };
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        // The waits of several threads add up past the clock; ten times
        // the span on the clock ends it all the same.
        if (done() || own() >= ms || clock.elapsed() >= 10 * qint64(ms))
            loop.quit();
    });
    check.start();
    loop.exec();
    return done();
}

void LoopWatch::tick()
{
    qint64 const now = m_clock.elapsed();
    qint64 const gap = now - m_last;
    m_longestGap = qMax(m_longestGap, gap);
    m_last = now;
    qint64 const cpu = threadCpuMs();
    m_longestBusy = qMax(m_longestBusy, cpu - m_lastCpu);
    m_lastCpu = cpu;
    // The time between two ticks that the thread neither ran nor waited for
    // a processor: it slept in a call that waits (a preempted thread on a
    // loaded machine waits for a processor instead, and is not counted).
    qint64 const nowNs = m_clock.nsecsElapsed();
    std::optional<Scheduled> const times = scheduled(m_thread);
    if (times && m_lastScheduled) {
        qint64 const waited = times->waiting - m_lastScheduled->waiting;
        qint64 const off = (nowNs - m_lastNs) - (times->running - m_lastScheduled->running) - waited;
        m_longestBlocked = qMax(m_longestBlocked, off / 1000000);
        m_longestOwnGap = qMax(m_longestOwnGap, (nowNs - m_lastNs - waited) / 1000000);
    } else {
        m_longestOwnGap = qMax(m_longestOwnGap, gap);
    }
    m_lastNs = nowNs;
    m_lastScheduled = times;
    m_peak = qMax(m_peak, memoryBytes());
}

} // namespace support
