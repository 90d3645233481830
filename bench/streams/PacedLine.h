#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QtGlobal>

namespace bench::streams {

// One way of a serial line: the bytes pushed in come out at most `rate` a
// second (0: at once), and one byte in `lossEvery` (0: none) is lost on the
// way, drawn from a seeded generator so that a run can be told again. A lost
// byte comes out as `lost`, for the side that hears it to know what it could
// not read.
class PacedLine
{
public:
    static constexpr char lost = '\0';

    PacedLine(qint64 rate, int lossEvery, quint32 seed);

    void push(QByteArray const& bytes);
    // What has come out of the line by `ms` (a steady clock), in order.
    QByteArray take(qint64 ms);
    // Drops what is still on its way.
    void clear() { m_bytes.clear(); }
    qsizetype waiting() const { return m_bytes.size(); }
    qint64 lostBytes() const { return m_lost; }

private:
    qint64 const m_rate;
    int const m_lossEvery;
    QRandomGenerator m_random;
    QByteArray m_bytes;
    // Bytes the line may still send before `m_last`, a fraction of one among
    // them: an idle line keeps no more than a few ms of them.
    double m_credit = 0;
    qint64 m_last = -1;
    qint64 m_lost = 0;
};

} // namespace bench::streams
