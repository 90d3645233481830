/*
 * Writes a block to the caster on each timer tick while the matching client is connected, and
 * notes the time and running total side by side for sentBy().
 */
#include "CorrectionStream.h"

#include "support/ScriptedCaster.h"

namespace e2e {

namespace {

constexpr int everyMs = 1000;
constexpr qsizetype blockSize = 700;

} // namespace

CorrectionStream::CorrectionStream(support::ScriptedCaster& caster, QByteArray const& mountPoint,
                                   std::function<qint64()> clock)
    : m_caster(caster)
    , m_request("GET /" + mountPoint + ' ')
    , m_clock(std::move(clock))
{
    connect(&m_timer, &QTimer::timeout, this, &CorrectionStream::next);
    m_timer.start(everyMs);
}

// Relies on times that never decrease. With blocks at 1000 and 2000, sentBy(999) is 0 and
// sentBy(1999) is 700.
qsizetype CorrectionStream::sentBy(qint64 ms) const
{
    qsizetype total = 0;
    for (qsizetype i = 0; i < m_times.size() && m_times.at(i) <= ms; ++i)
        total = m_totals.at(i);
    return total;
}

void CorrectionStream::next()
{
    // Only to a client the caster has taken in, while it stays.
    if (!m_caster.connected() || m_caster.requests().isEmpty() || !m_caster.requests().last().startsWith(m_request))
        return;
    QByteArray block(blockSize, Qt::Uninitialized);
    for (char& byte : block)
        byte = char(m_random.bounded(256));
    // Overwrites two bytes, so the size stays 700 and every block is sure to hold a CR LF.
    block.replace(blockSize / 2, 2, "\r\n");
    m_caster.write(block);
    m_sent += block;
    m_times.append(m_clock());
    m_totals.append(m_sent.size());
}

} // namespace e2e
