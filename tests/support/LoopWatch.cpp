#include "support/LoopWatch.h"

#include <QEventLoop>
#include <QFile>

#include <ctime>

#include <unistd.h>

namespace support {

LoopWatch::LoopWatch()
{
    m_timer.setInterval(10);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &LoopWatch::tick);
}

void LoopWatch::start()
{
    m_start = m_peak = residentBytes();
    m_longestGap = 0;
    m_longestBusy = 0;
    m_clock.start();
    m_last = 0;
    m_lastCpu = threadCpuMs();
    m_timer.start();
}

void LoopWatch::stop()
{
    tick();
    m_timer.stop();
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

QString LoopWatch::turning() const
{
    return QStringLiteral("longest busy %1 ms, longest gap %2 ms").arg(m_longestBusy).arg(m_longestGap);
}

bool LoopWatch::grewLessThan(qint64 bytes) const
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool measured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool measured = false;
#else
    constexpr bool measured = true;
#endif
#else
    constexpr bool measured = true;
#endif
    return !measured || growth() < bytes;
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

void LoopWatch::tick()
{
    qint64 const now = m_clock.elapsed();
    m_longestGap = qMax(m_longestGap, now - m_last);
    m_last = now;
    qint64 const cpu = threadCpuMs();
    m_longestBusy = qMax(m_longestBusy, cpu - m_lastCpu);
    m_lastCpu = cpu;
    m_peak = qMax(m_peak, residentBytes());
}

} // namespace support
