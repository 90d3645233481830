#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QtGlobal>

namespace bench::streams {

// What a scripted receiver heard and answered, in ms of its clock: each
// command's arrival, and its leaving the receiver's queue, answered or
// dropped; the figures over a stretch of the clock come from it.
class Ledger
{
public:
    // The most commands waiting at once over a stretch: in all, and of each
    // line.
    struct Most
    {
        qsizetype all = 0;
        QHash<QByteArray, qsizetype> byLine;
    };

    // `line` arrived: heard whole and taken into the queue, or not (`queued`
    // false: lost on the line, heard as noise).
    void arrived(QByteArray const& line, qint64 ms, bool queued);
    // The oldest of `line` in the queue, arrived at `arrivedMs`, was
    // answered (false: dropped, as the connection went).
    void left(QByteArray const& line, qint64 arrivedMs, qint64 ms, bool answered);

    // The lines heard whole, the most often first.
    QList<QByteArray> lines() const;
    Most mostWaiting(qint64 from, qint64 to) const;
    // Over [from, to]: when `line` arrived (noise too), and the ages of its
    // answers that went (from arrival to answer) in ms; an empty `line`:
    // every line.
    QList<qint64> arrivals(QByteArray const& line, qint64 from, qint64 to) const;
    QList<qint64> ages(QByteArray const& line, qint64 from, qint64 to) const;
    // Commands heard as noise over [from, to].
    qsizetype noise(qint64 from, qint64 to) const;
    // The queue's changes in order, a line each: the time from `origin`,
    // "+" for a command in, "-" for one out, the line, and how many wait.
    QByteArrayList story(qint64 origin) const;

private:
    // A change of the queue: a command came in (+1) or left it (-1).
    struct Change
    {
        QByteArray line;
        qint64 at = 0;
        int by = 0;
    };
    struct Arrival
    {
        QByteArray line;
        qint64 at = 0;
        bool queued = false;
    };
    struct Answer
    {
        QByteArray line;
        qint64 arrived = 0;
        qint64 at = 0;
    };

    QList<Change> m_changes;
    QList<Arrival> m_arrivals;
    QList<Answer> m_answers;
};

} // namespace bench::streams
