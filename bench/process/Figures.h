#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

// Figures of a running process read from /proc, for the benchmarks that
// measure the program from outside.
namespace bench::process {

// A field of /proc/<pid>/status in kB, or -1.
inline long long statusKb(qint64 pid, QByteArray const& field)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray const& line : file.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User and system time of the process (all its threads) in clock ticks, or -1.
inline long long cpuTicks(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QByteArray const stat = file.readAll();
    // The fields after the command name, which is in parentheses.
    QList<QByteArray> const fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return fields[11].toLongLong() + fields[12].toLongLong();
}

// The machine's load average over 1, 5 and 15 minutes, "?" unknown.
inline QByteArray loadAverages()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "?";
    return file.readAll().split(' ').mid(0, 3).join(' ');
}

} // namespace bench::process
