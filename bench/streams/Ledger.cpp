/*
 * Keeps three append-only lists and works out its figures from them on demand. A command taken
 * into the queue goes into both the arrivals and the changes, one heard as noise into the arrivals
 * alone. Its leaving adds a change, and an answer too if it got one. Calls must come in order of
 * time, since the changes are replayed as they were appended and the replay stops at the first one
 * past the stretch.
 */
#include "bench/streams/Ledger.h"

#include <algorithm>

namespace bench::streams {

void Ledger::arrived(QByteArray const& line, qint64 ms, bool queued)
{
    m_arrivals.append({line, ms, queued});
    if (queued)
        m_changes.append({line, ms, +1});
}

void Ledger::left(QByteArray const& line, qint64 arrivedMs, qint64 ms, bool answered)
{
    m_changes.append({line, ms, -1});
    // A dropped command still lowers the count waiting, but it gives no age.
    if (answered)
        m_answers.append({line, arrivedMs, ms});
}

QList<QByteArray> Ledger::lines() const
{
    QHash<QByteArray, qsizetype> counts;
    for (Arrival const& arrival : m_arrivals) {
        if (arrival.queued)
            ++counts[arrival.line];
    }
    QList<QByteArray> lines = counts.keys();
    // Equal counts fall back on the line's bytes, as the hash gives its keys in no fixed order.
    std::sort(lines.begin(), lines.end(), [&counts](QByteArray const& a, QByteArray const& b) {
        return counts.value(a) != counts.value(b) ? counts.value(a) > counts.value(b) : a < b;
    });
    return lines;
}

Ledger::Most Ledger::mostWaiting(qint64 from, qint64 to) const
{
    // The queue as it stood at `from`, then every change within the stretch.
    QHash<QByteArray, qsizetype> now;
    qsizetype all = 0;
    Most most;
    bool started = false;
    auto const note = [&] {
        most.all = std::max(most.all, all);
        for (auto each = now.cbegin(); each != now.cend(); ++each)
            most.byLine[each.key()] = std::max(most.byLine.value(each.key()), each.value());
    };
    // Changes before `from` only build up the state: with commands in at 10 and 20 and one out at
    // 30, the stretch 25-40 notes 2 before it applies the change at 30.
    for (Change const& change : m_changes) {
        if (change.at > to)
            break;
        if (!started && change.at >= from) {
            note();
            started = true;
        }
        now[change.line] += change.by;
        all += change.by;
        if (started && change.by > 0) {
            most.all = std::max(most.all, all);
            most.byLine[change.line] = std::max(most.byLine.value(change.line), now.value(change.line));
        }
    }
    // No change fell within the stretch, so what stood at its start held throughout.
    if (!started)
        note();
    return most;
}

QList<qint64> Ledger::arrivals(QByteArray const& line, qint64 from, qint64 to) const
{
    QList<qint64> times;
    for (Arrival const& arrival : m_arrivals) {
        if ((line.isEmpty() || arrival.line == line) && arrival.at >= from && arrival.at <= to)
            times.append(arrival.at);
    }
    return times;
}

QList<qint64> Ledger::ages(QByteArray const& line, qint64 from, qint64 to) const
{
    QList<qint64> ages;
    // The answer's time decides, not the arrival's: in at 900 and answered at 2100 counts as 1200
    // within 2000-3000.
    for (Answer const& answer : m_answers) {
        if ((line.isEmpty() || answer.line == line) && answer.at >= from && answer.at <= to)
            ages.append(answer.at - answer.arrived);
    }
    return ages;
}

QByteArrayList Ledger::story(qint64 origin) const
{
    QByteArrayList lines;
    qsizetype waiting = 0;
    for (Change const& change : m_changes) {
        waiting += change.by;
        lines.append(QByteArray::number(change.at - origin) + (change.by > 0 ? " + " : " - ") + change.line + ' '
                     + QByteArray::number(waiting));
    }
    return lines;
}

qsizetype Ledger::noise(qint64 from, qint64 to) const
{
    return std::count_if(m_arrivals.cbegin(), m_arrivals.cend(), [from, to](Arrival const& arrival) {
        return !arrival.queued && arrival.at >= from && arrival.at <= to;
    });
}

} // namespace bench::streams
