#pragma once

#include <QAbstractEventDispatcher>
#include <QList>

namespace support {

// An event dispatcher whose timers run on a clock the test moves: minutes of
// a device's and a line's time pass in the moments the program's work takes,
// and a test's verdict does not depend on how busy the machine is. Installed
// before the application object, it serves the main thread: posted events go
// as in the real loop; run(ms) fires every timer due until then, in order,
// the clock standing at each one's time. Nothing waits for sockets: the test
// plays every peer on timers of its own.
class VirtualTime : public QAbstractEventDispatcher
{
public:
    // Made the main thread's dispatcher; call before the application object.
    static VirtualTime& install();
    // The main thread's virtual time, or null when it runs on the real one.
    static VirtualTime* current();

    // Ms since the start.
    qint64 now() const { return m_now; }
    // Lets `ms` pass.
    void run(qint64 ms);
    // The program is held up `ms`: the clock moves on and nothing fires
    // meanwhile; what fell due fires late on the next run or turn of the loop.
    void holdUp(qint64 ms) { m_now += ms; }
    // How often timers kept firing at one instant (a program spinning on a
    // timer of no time) until the clock was moved on a ms.
    int spins() const { return m_spins; }

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;
    void registerSocketNotifier(QSocketNotifier* notifier) override;
    void unregisterSocketNotifier(QSocketNotifier* notifier) override;
    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject* object) override;
    QList<TimerInfo> registeredTimers(QObject* object) const override;
    int remainingTime(int timerId) override;
    void wakeUp() override {}
    void interrupt() override {}

private:
    struct Timer
    {
        int id = 0;
        qint64 interval = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject* object = nullptr;
        qint64 due = 0;
        // Among timers due at once, the one set first fires first.
        quint64 order = 0;
    };

    // Fires the first timer due by `until`; false when none is.
    bool fireNext(qint64 until);
    static void sendPosted();

    QList<Timer> m_timers;
    qint64 m_now = 0;
    quint64 m_order = 0;
    // Timers fired at m_now so far.
    int m_firedNow = 0;
    int m_spins = 0;
};

} // namespace support
