/*
 * Reads a profile into stretches whose starts rise strictly, so that the last one begun is the one
 * in force, and draws answer times from its range.
 */
#include "bench/streams/Pace.h"

namespace bench::streams {

Pace Pace::parse(QByteArray const& text)
{
    Pace pace;
    for (QByteArray const& part : text.split(',')) {
        QByteArrayList const fromAndTime = part.split(':');
        if (fromAndTime.size() != 2)
            return {};
        // The start was cut off at the colon first, so its minus sign is not taken for the range's
        // dash.
        QByteArrayList const range = fromAndTime.at(1).split('-');
        bool fromRead = false;
        bool leastRead = false;
        bool mostRead = true;
        Stretch stretch;
        stretch.from = qint64(fromAndTime.at(0).toDouble(&fromRead) * 1000);
        stretch.least = range.at(0).toLongLong(&leastRead);
        stretch.most = range.size() > 1 ? range.at(1).toLongLong(&mostRead) : stretch.least;
        bool const later = pace.m_stretches.isEmpty() || stretch.from > pace.m_stretches.last().from;
        if (!fromRead || !leastRead || !mostRead || range.size() > 2 || stretch.most < stretch.least || !later)
            return {};
        pace.m_stretches.append(stretch);
    }
    return pace;
}

qint64 Pace::answerTime(qint64 ms, double draw) const
{
    if (m_stretches.isEmpty())
        return 0;
    Stretch now = m_stretches.first();
    for (Stretch const& stretch : m_stretches) {
        if (stretch.from <= ms)
            now = stretch;
    }
    // The + 1 lets `most` itself be drawn: 20-80 with a draw of 0.5 gives 20 + 30 = 50, and one
    // just under 1 gives 80.
    return now.least + qint64(draw * double(now.most - now.least + 1));
}

qint64 Pace::lastChange() const
{
    return m_stretches.isEmpty() ? 0 : m_stretches.last().from;
}

} // namespace bench::streams
