// The watch that the hostile-peer tests trust to tell a stalled event loop:
// a slot that sleeps a second or works a second is caught, and a machine
// loaded to every processor is not mistaken for a stall.
#include "support/LoopWatch.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <functional>
#include <optional>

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
};

QTEST_GUILESS_MAIN(TestLoopWatch)
#include "tst_loop_watch.moc"
