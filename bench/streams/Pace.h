#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace bench::streams {

// How long a receiver takes to answer one command, stretch by stretch of
// its clock: "0:20-80,20:1500" answers in 20 to 80 ms from 0 s on, then in
// 1500 ms from 20 s on; "0:20-80,20:3000-4000,30:1200" slows down to 3-4 s
// for 10 s, then answers in 1200 ms for good; "-1:20-80,0:1500" answers
// in 20-80 ms until the clock starts, then in 1500 ms.
class Pace
{
public:
    // The profile in the form above, or an empty one (answers at once) for
    // text it cannot read.
    static Pace parse(QByteArray const& text);

    bool isValid() const { return !m_stretches.isEmpty(); }
    // An answer's time drawn for a command taken at `ms` of the profile's
    // clock (before the first stretch: the first), from `draw` in [0, 1).
    qint64 answerTime(qint64 ms, double draw) const;
    // When the last stretch begins, ms: the pace the receiver keeps for good.
    qint64 lastChange() const;

private:
    struct Stretch
    {
        qint64 from = 0;
        qint64 least = 0;
        qint64 most = 0;
    };

    QList<Stretch> m_stretches;
};

} // namespace bench::streams
