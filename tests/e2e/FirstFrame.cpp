/*
 * Prints to stderr how many milliseconds after the start of the process the first exposed Qt Quick
 * window swapped a frame. An application-wide event filter waits for that window, removes itself
 * and hands over to the window's frameSwapped signal.
 */
#include "FirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QQuickWindow>

#include <unistd.h>

#include <cstdio>

namespace e2e {

FirstFrame::FirstFrame(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

qint64 FirstFrame::sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (!stat.open(QIODevice::ReadOnly) || !uptime.open(QIODevice::ReadOnly))
        return -1;
    // Split only after the last ')', since the command name may itself hold spaces and
    // parentheses.
    QByteArray const line = stat.readAll();
    // The fields after the command name, which is in parentheses: the
    // start time is the 22nd field of the line, the 20th after the name.
    QList<QByteArray> const fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 20)
        return -1;
    // Both values count from boot, one in clock ticks, the other in seconds. At 100 ticks a
    // second, a start of 5000 is 50 s, and an uptime of 51.25 gives 1250 ms.
    double const started = fields[19].toDouble() / double(sysconf(_SC_CLK_TCK));
    double const now = uptime.readAll().split(' ').value(0).toDouble();
    return qint64((now - started) * 1000.0);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watching_ && event->type() == QEvent::Expose) {
        if (auto* const window = qobject_cast<QQuickWindow*>(watched)) {
            watching_ = false;
            QCoreApplication::instance()->removeEventFilter(this);
            // With a threaded render loop the signal comes from the render thread; a direct
            // connection takes the time there, without waiting for the event loop. It fires for
            // every frame, so exchange() lets only the first one through.
            connect(
                window, &QQuickWindow::frameSwapped, this,
                [this] {
                    if (reported_.exchange(true))
                        return;
                    std::fprintf(stderr, "e2e window=%lld\n", static_cast<long long>(sinceProcessStart()));
                    std::fflush(stderr);
                },
                Qt::DirectConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace e2e
