#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace e2e {

// How long a loaded machine kept a running program or the peer from going
// on, on the peer's clock: the part of a span between two of its requests
// that the machine, not the program, took. That is what the program's main
// thread waited for a processor, sampled from the kernel's scheduler
// statistics of the program, a process named `name` started by the one
// watched (the X server's wrapper; nothing where the kernel keeps none);
// while the main thread waits on the threads that draw its window (the scene
// graph's render thread hands a frame over, the software rasteriser's
// threads fill it), what those waited for a processor, at most the time
// between two samples; and what the peer itself was held up, by which each
// of its samples, taken every `every` ms, came later than two of those: a
// peer held up answers late, whatever the program does.
class ProcessorWaits
{
public:
    ProcessorWaits(QString name, qint64 every);

    // The process that starts the program.
    void watch(qint64 root);
    // Takes a sample at `at` ms of the peer's clock.
    void sample(qint64 at);
    // What the machine took between `from` and `to` ms of the peer's clock,
    // as far as the samples tell.
    qint64 between(qint64 from, qint64 to) const;

private:
    // The program among the watched process's descendants; -1: not yet.
    qint64 find() const;
    qint64 waitedAt(qint64 at) const;
    // What the program's drawing threads waited for a processor so far, ms;
    // whether its main thread is waiting on another of its threads now.
    qint64 drawingWaited() const;
    bool mainWaitsOnAThread() const;

    QString const m_name;
    qint64 const m_every;
    qint64 m_root = -1;
    qint64 m_program = -1;
    // (peer's clock, ms the program waited and the peer was held up so far),
    // in the order taken.
    QList<std::pair<qint64, qint64>> m_samples;
    qint64 m_programWaited = 0;
    qint64 m_peerHeld = 0;
    // The drawing threads' waits at the last sample; the part of them that
    // held the main thread up so far; whether it waited on them then.
    qint64 m_drawingWaited = 0;
    qint64 m_drawingHeld = 0;
    bool m_mainWaited = false;
};

} // namespace e2e
