/*
 * Keeps a list of timers and a clock that stands still until told to move. run() alternates
 * between delivering posted events and firing the earliest due timer through fireNext(), which
 * moves m_now up to that timer's time. processEvents() does one such turn at the present time
 * without waiting.
 */
#include "support/VirtualTime.h"

#include <QCoreApplication>
#include <QTimerEvent>

#include <algorithm>

namespace support {

namespace {

// Timers fired at one instant before the program is taken to spin.
constexpr int spinning = 10000;

} // namespace

VirtualTime& VirtualTime::install()
{
    auto* const time = new VirtualTime;
    // The main thread owns it from here.
    QCoreApplication::setEventDispatcher(time);
    return *time;
}

VirtualTime* VirtualTime::current()
{
    return dynamic_cast<VirtualTime*>(QCoreApplication::eventDispatcher());
}

void VirtualTime::run(qint64 ms)
{
    qint64 const until = m_now + ms;
    // Posted events go out before each timer, so what a handler posts is handled at the same
    // instant, ahead of the next timer.
    do
        sendPosted();
    while (fireNext(until));
    m_now = until;
    sendPosted();
}

bool VirtualTime::fireNext(qint64 until)
{
    auto const first = std::min_element(m_timers.begin(), m_timers.end(), [](Timer const& a, Timer const& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (first == m_timers.end() || first->due > until)
        return false;
    // A handler that keeps starting timers of no interval would hold the clock here for ever; past
    // the bound it is pushed on 1 ms, though not beyond until.
    m_firedNow = first->due > m_now ? 0 : m_firedNow + 1;
    if (m_firedNow > spinning) {
        ++m_spins;
        m_firedNow = 0;
        m_now = std::min(m_now + 1, until);
    }
    m_now = std::max(m_now, first->due);
    // A repeating timer keeps its phase; one of no interval waits a ms, so
    // that the clock moves on.
    first->due += std::max<qint64>(first->interval, 1);
    first->order = ++m_order;
    QTimerEvent event(first->id);
    // The last use of first: the handler may add or remove timers, which can move the list's
    // entries.
    QCoreApplication::sendEvent(first->object, &event);
    return true;
}

void VirtualTime::sendPosted()
{
    QCoreApplication::sendPostedEvents();
    // sendPostedEvents() without a type may hold back deleteLater(), so those deletions are asked
    // for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool VirtualTime::processEvents(QEventLoop::ProcessEventsFlags /*flags*/)
{
    emit awake();
    sendPosted();
    bool const fired = fireNext(m_now);
    sendPosted();
    return fired;
}

void VirtualTime::registerSocketNotifier(QSocketNotifier* /*notifier*/)
{
}

void VirtualTime::unregisterSocketNotifier(QSocketNotifier* /*notifier*/)
{
}

void VirtualTime::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject* object)
{
    m_timers.append({ timerId, interval, timerType, object, m_now + interval, ++m_order });
}

bool VirtualTime::unregisterTimer(int timerId)
{
    return m_timers.removeIf([timerId](Timer const& t) { return t.id == timerId; }) > 0;
}

bool VirtualTime::unregisterTimers(QObject* object)
{
    return m_timers.removeIf([object](Timer const& t) { return t.object == object; }) > 0;
}

QList<QAbstractEventDispatcher::TimerInfo> VirtualTime::registeredTimers(QObject* object) const
{
    QList<TimerInfo> infos;
    for (Timer const& t : m_timers) {
        if (t.object == object)
            infos.append({ t.id, int(t.interval), t.type });
    }
    return infos;
}

int VirtualTime::remainingTime(int timerId)
{
    auto const it = std::find_if(m_timers.cbegin(), m_timers.cend(), [timerId](Timer const& t) { return t.id == timerId; });
    return it == m_timers.cend() ? -1 : int(std::max<qint64>(0, it->due - m_now));
}

} // namespace support
