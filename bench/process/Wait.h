#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

// The benchmarks that drive the program from outside keep their own event
// loop turning (the scripted receiver, the program's output) while they
// wait.
namespace bench::process {

// Turns the event loop for ms milliseconds.
inline void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace bench::process
