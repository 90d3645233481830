#include "ProcessorWaits.h"

#include "support/LoopWatch.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>
#include <utility>

namespace e2e {

namespace {

// "<pid> (<name>) <state> <parent pid> ..." of /proc/<pid>/stat: the name
// and the parent.
std::pair<QString, qint64> nameAndParent(QString const& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {{}, -1};
    QByteArray const line = stat.readAll();
    qsizetype const open = line.indexOf('(');
    qsizetype const close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return {{}, -1};
    QList<QByteArray> const rest = line.mid(close + 2).split(' ');
    return {QString::fromUtf8(line.mid(open + 1, close - open - 1)), rest.size() > 1 ? rest.at(1).toLongLong() : -1};
}

} // namespace

ProcessorWaits::ProcessorWaits(QString name, qint64 const every)
    : m_name(std::move(name))
    , m_every(every)
{
}

void ProcessorWaits::watch(qint64 root)
{
    m_root = root;
    m_program = -1;
}

void ProcessorWaits::sample(qint64 at)
{
    if (m_program < 0)
        m_program = find();
    if (m_program < 0)
        return;
    if (!m_samples.isEmpty())
        m_peerHeld += std::max<qint64>(0, at - m_samples.last().first - 2 * m_every);
    if (auto const times = support::LoopWatch::scheduled(QStringLiteral("/proc/%1/task/%1/schedstat").arg(m_program)))
        m_programWaited = times->waiting / 1000000;
    // The main thread waited on the drawing threads from the last sample to
    // this one: their waits for a processor meanwhile held it up as well.
    qint64 const drawing = drawingWaited();
    bool const mainWaits = mainWaitsOnAThread();
    if (!m_samples.isEmpty() && m_mainWaited && mainWaits)
        m_drawingHeld += std::clamp<qint64>(drawing - m_drawingWaited, 0, at - m_samples.last().first);
    m_drawingWaited = drawing;
    m_mainWaited = mainWaits;
    m_samples.append({at, m_programWaited + m_drawingHeld + m_peerHeld});
}

qint64 ProcessorWaits::between(qint64 from, qint64 to) const
{
    return std::max<qint64>(0, waitedAt(to) - waitedAt(from));
}

qint64 ProcessorWaits::find() const
{
    if (m_root < 0)
        return -1;
    QHash<qint64, qint64> parents;
    QHash<qint64, QString> names;
    for (QString const& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        qint64 const pid = entry.toLongLong(&number);
        if (!number)
            continue;
        auto const [name, parent] = nameAndParent(entry);
        parents.insert(pid, parent);
        names.insert(pid, name);
    }
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        if (it.value() != m_name)
            continue;
        for (qint64 up = parents.value(it.key(), -1); up > 1; up = parents.value(up, -1)) {
            if (up == m_root)
                return it.key();
        }
    }
    return -1;
}

qint64 ProcessorWaits::drawingWaited() const
{
    // The render thread waits on the rasteriser's threads, which fill the
    // frame side by side: its waits, and the longest of theirs.
    QString const tasks = QStringLiteral("/proc/%1/task").arg(m_program);
    qint64 rendering = 0;
    qint64 filling = 0;
    for (QString const& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QString const name = nameAndParent(QStringLiteral("%1/task/%2").arg(m_program).arg(task)).first;
        bool const renders = name.startsWith(QLatin1String("QSGRenderThread"));
        if (!renders && !name.startsWith(QLatin1String("llvmpipe")))
            continue;
        auto const times = support::LoopWatch::scheduled(tasks + QLatin1Char('/') + task + QStringLiteral("/schedstat"));
        qint64 const waited = times ? times->waiting / 1000000 : 0;
        rendering += renders ? waited : 0;
        filling = renders ? filling : std::max(filling, waited);
    }
    return rendering + filling;
}

// Asleep on a futex: a lock or a condition another thread signals (the
// event loop itself sleeps in a poll).
bool ProcessorWaits::mainWaitsOnAThread() const
{
    QFile wchan(QStringLiteral("/proc/%1/task/%1/wchan").arg(m_program));
    return wchan.open(QIODevice::ReadOnly) && wchan.readAll().startsWith("futex");
}

qint64 ProcessorWaits::waitedAt(qint64 at) const
{
    // Before the first sample, nothing is known of it.
    qint64 waited = m_samples.isEmpty() ? 0 : m_samples.first().second;
    for (auto const& [when, sofar] : m_samples) {
        if (when > at)
            break;
        waited = sofar;
    }
    return waited;
}

} // namespace e2e
