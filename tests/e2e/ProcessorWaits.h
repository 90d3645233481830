#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace e2e {

// How long a running program's main thread has waited for a processor, on a
// peer's clock: the part of a span between two of its requests that a
// loaded machine, not the program, took. Sampled from the kernel's
// scheduler statistics of the program, a process named `name` started by
// the one watched (the X server's wrapper); nothing where the kernel keeps
// none.
class ProcessorWaits
{
public:
    explicit ProcessorWaits(QString name);

    // The process that starts the program.
    void watch(qint64 root);
    // Takes a sample at `at` ms of the peer's clock.
    void sample(qint64 at);
    // What the program waited for a processor between `from` and `to` ms of
    // the peer's clock, as far as the samples tell.
    qint64 between(qint64 from, qint64 to) const;

private:
    // The program among the watched process's descendants; -1: not yet.
    qint64 find() const;
    qint64 waitedAt(qint64 at) const;

    QString const m_name;
    qint64 m_root = -1;
    qint64 m_program = -1;
    // (peer's clock, ms waited so far), in the order taken.
    QList<std::pair<qint64, qint64>> m_samples;
};

} // namespace e2e
