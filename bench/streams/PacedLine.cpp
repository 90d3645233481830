/*
 * Queues bytes and lets them out against a credit that grows with the time between calls to take,
 * then draws a loss for each byte let out.
 */
#include "bench/streams/PacedLine.h"

#include <algorithm>

namespace bench::streams {

namespace {

// The most a line gathers while it waits for the next look, ms of its rate.
constexpr double gathered = 50;

} // namespace

PacedLine::PacedLine(qint64 rate, int lossEvery, quint32 seed)
    : m_rate(rate)
    , m_lossEvery(lossEvery)
    , m_random(seed)
{}

void PacedLine::push(QByteArray const& bytes)
{
    m_bytes += bytes;
}

QByteArray PacedLine::take(qint64 ms)
{
    qsizetype count = m_bytes.size();
    if (m_rate > 0) {
        if (m_last >= 0)
            m_credit += double(m_rate) * double(ms - m_last) / 1000.0;
        m_last = ms;
        // At 960 bytes a second the credit stops at 48; without the floor of 1, a rate below 20
        // would never send a byte.
        m_credit = std::min(m_credit, std::max(1.0, double(m_rate) * gathered / 1000.0));
        count = std::min(count, qsizetype(m_credit));
        // The fraction stays: 5 ms at 960 a second earn 4.8 bytes, so 4 go and 0.8 is kept.
        m_credit -= double(count);
    }
    QByteArray out = m_bytes.left(count);
    m_bytes.remove(0, count);
    if (m_lossEvery > 0) {
        for (char& byte : out) {
            if (m_random.bounded(m_lossEvery) == 0) {
                byte = lost;
                ++m_lost;
            }
        }
    }
    return out;
}

} // namespace bench::streams
