/*
 * Times a repeating timer against a running clock to see how far the event loop falls behind, and
 * takes commands from standard input on the same loop. Time spent handling a command can therefore
 * show up as lateness too.
 */
#include "Lateness.h"

#include <QGuiApplication>
#include <QWindow>

#include <unistd.h>

#include <cstdio>

namespace e2e {

namespace {

constexpr int period = 10;

} // namespace

Lateness::Lateness(QObject* parent)
    : QObject(parent)
    , m_input(STDIN_FILENO, QSocketNotifier::Read)
    , m_turn(this)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(period);
    connect(&m_timer, &QTimer::timeout, this, &Lateness::tick);
    connect(&m_input, &QSocketNotifier::activated, this, &Lateness::command);
    m_clock.start();
    m_timer.start();
}

void Lateness::tick()
{
    qint64 const now = m_clock.elapsed();
    // Ticks at 100 and 125 ms give 125 - 100 - 10 = 15 ms late; an early tick gives a negative
    // value, which qMax drops.
    m_worst = qMax(m_worst, now - m_last - period);
    m_last = now;
    if (now - m_reported >= 1000) {
        std::fprintf(stderr, "e2e late=%lld\n", static_cast<long long>(m_worst));
        std::fflush(stderr);
        m_reported = now;
        m_worst = 0;
    }
}

void Lateness::command()
{
    char line[64] = {};
    ssize_t const read = ::read(STDIN_FILENO, line, sizeof(line) - 1);
    if (read <= 0) {
        // At end of input the descriptor stays readable, so the notifier would keep firing if left
        // on.
        m_input.setEnabled(false);
        return;
    }
    QByteArray const command = QByteArray(line, int(read)).trimmed();
    if (command == "close") {
        for (QWindow* const window : QGuiApplication::topLevelWindows())
            window->close();
    } else if (command.startsWith("page "))
        m_turn.to(QString::fromLatin1(command.mid(5)));
}

} // namespace e2e
