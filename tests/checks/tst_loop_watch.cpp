// The watch that the hostile-peer tests trust to tell a stalled event loop:
// a slot that sleeps a second or works a second is caught, and a machine
// loaded to every processor is not mistaken for a stall. What it says the
// machine held the loop up for is the wait for a processor, never the
// program's own second of work or sleep.
#include "support/LoopWatch.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <functional>
#include <optional>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using support::LoopWatch;

namespace {

qint64 threadCpuMs()
{
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000 + used.tv_nsec / 1000000;
}

// Every processor busy beside the test, as the other test programs of a
// parallel run keep them; stopped when it goes.
class Load
{
public:
    Load()
    {
        QString const program = QStandardPaths::findExecutable(QStringLiteral("stress-ng"));
        if (program.isEmpty())
            return;
        m_process.start(program, {QStringLiteral("--cpu"), QString::number(QThread::idealThreadCount()),
                                  QStringLiteral("--timeout"), QStringLiteral("30s"), QStringLiteral("--quiet")});
        m_process.waitForStarted();
    }
    ~Load()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool running() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

// The test's thread pinned to one processor with a busy process beside it,
// which keeps the thread waiting for that processor whenever it would run;
// both undone when it goes.
class SharedProcessor
{
public:
    SharedProcessor()
    {
        CPU_ZERO(&m_allowed);
        if (sched_getaffinity(0, sizeof m_allowed, &m_allowed) != 0)
            return;
        int first = 0;
        while (first < CPU_SETSIZE && !CPU_ISSET(first, &m_allowed))
            ++first;
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        if (sched_setaffinity(0, sizeof one, &one) != 0)
            return;
        m_pinned = true;
        // The child inherits the pinning; it only spins, and ends with the
        // test or after 30 s in any case.
        m_child = fork();
        if (m_child == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            timespec start{};
            clock_gettime(CLOCK_MONOTONIC, &start);
            for (timespec now = start; now.tv_sec - start.tv_sec < 30;)
                clock_gettime(CLOCK_MONOTONIC, &now);
            _exit(0);
        }
    }
    ~SharedProcessor()
    {
        if (m_child > 0) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        if (m_pinned)
            sched_setaffinity(0, sizeof m_allowed, &m_allowed);
    }
    SharedProcessor(SharedProcessor const&) = delete;
    SharedProcessor& operator=(SharedProcessor const&) = delete;

    bool shared() const { return m_child > 0; }

private:
    cpu_set_t m_allowed;
    bool m_pinned = false;
    pid_t m_child = -1;
};

// Runs the event loop under the watch for ms, with work in a slot now and then.
void watch(LoopWatch& watch, std::function<void()> const& work, int ms)
{
    QTimer worker;
    worker.setInterval(100);
    QObject::connect(&worker, &QTimer::timeout, work);
    watch.start();
    worker.start();
    LoopWatch::runUntil([] { return false; }, ms);
    watch.stop();
}

} // namespace

class TestLoopWatch : public QObject
{
    Q_OBJECT

private slots:
    void stallCaught_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("sleeps");
        QTest::newRow("a second asleep") << false << true;
        QTest::newRow("a second asleep on a loaded machine") << true << true;
        QTest::newRow("a second of work") << false << false;
    }
    void stallCaught()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, sleeps);
        std::optional<Load> load;
        if (loaded) {
            load.emplace();
            if (!load->running())
                QSKIP("stress-ng is not there to load the machine");
        }
        LoopWatch w;
        bool stalled = false;
        watch(
            w,
            [&] {
                if (stalled)
                    return;
                stalled = true;
                if (sleeps) {
                    QThread::msleep(1000);
                } else {
                    for (qint64 const end = threadCpuMs() + 1100; threadCpuMs() < end;) {
                    }
                }
            },
            1500);
        QVERIFY(stalled);
        QVERIFY2(!w.keptTurning(), qPrintable(w.turning()));
    }

    // Short work on every tick of a machine with every processor busy: the
    // thread waits for a processor, and that is no stall.
    void loadIsNoStall()
    {
        Load const load;
        if (!load.running())
            QSKIP("stress-ng is not there to load the machine");
        LoopWatch w;
        watch(
            w,
            [] {
                for (qint64 const end = threadCpuMs() + 5; threadCpuMs() < end;) {
                }
            },
            3000);
        QVERIFY2(w.keptTurning(), qPrintable(w.turning()));
    }

    // A slot keeps the loop a second, at work or asleep: that second is the
    // program's own, and a span over it less what the machine held the loop
    // up for still holds it (on a quiet machine, the machine held it up for
    // next to nothing). What the thread waited for a processor it shares
    // with a busy process is the machine's, and is counted.
    void heldIsTheMachines_data()
    {
        QTest::addColumn<bool>("sleeps");
        QTest::addColumn<bool>("shared");
        QTest::newRow("a second of work") << false << false;
        QTest::newRow("a second asleep") << true << false;
        QTest::newRow("a second of work on a processor shared with a busy process") << false << true;
    }
    void heldIsTheMachines()
    {
        QFETCH(bool, sleeps);
        QFETCH(bool, shared);
        std::optional<SharedProcessor> processor;
        if (shared) {
            if (!LoopWatch::scheduled())
                QSKIP("the kernel keeps no figure of the wait for a processor");
            processor.emplace();
            if (!processor->shared())
                QSKIP("the test cannot share a processor with a busy process");
        }
        LoopWatch w;
        QElapsedTimer clock;
        bool done = false;
        w.start();
        clock.start();
        QTimer::singleShot(50, [&] {
            if (sleeps) {
                QThread::msleep(1000);
            } else {
                // A second of processor time, however long the clock takes.
                for (qint64 const end = threadCpuMs() + 1000; threadCpuMs() < end;) {
                }
            }
            done = true;
        });
        QVERIFY(LoopWatch::runUntil([&] { return done; }, 30000));
        // A few ticks of the watch after it.
        LoopWatch::runUntil([] { return false; }, 100);
        qint64 const span = clock.elapsed();
        qint64 const held = w.heldMs();
        w.stop();
        qInfo().noquote() << "a span of" << span << "ms, held up" << held << "ms";
        QVERIFY2(span - held >= 900, qPrintable(QStringLiteral("span %1 ms, held %2 ms").arg(span).arg(held)));
        if (shared)
            QVERIFY2(held >= 300, qPrintable(QStringLiteral("span %1 ms, held %2 ms").arg(span).arg(held)));
    }
};

QTEST_GUILESS_MAIN(TestLoopWatch)
#include "tst_loop_watch.moc"
