#pragma once

#include "PageTurn.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>

namespace e2e {

// For measurements of the running program: a timer of 10 ms in its event
// loop reports on standard error, once a second, "e2e late=<ms>": the most a
// tick came late within that second. A line "close" on standard input closes
// the program's windows, as a user's click on the close button does; a line
// "page <Name>" shows that page and tells how long it took (PageTurn).
class Lateness : public QObject
{
public:
    explicit Lateness(QObject* parent);

private:
    void tick();
    void command();

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_reported = 0;
    qint64 m_worst = 0;
    QSocketNotifier m_input;
    PageTurn m_turn;
};

} // namespace e2e
