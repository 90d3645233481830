#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>

#include <functional>

namespace support {
class ScriptedCaster;
}

namespace e2e {

// What a caster sends once it has taken a client of `mountPoint` in (its
// request answered with "ICY 200 OK"): a block
// of correction data every second, as a real caster does. The data is a
// fixed pseudo-random sequence of ~700 bytes a second, any byte among them,
// CR LF too, as RTCM data is. Times are taken from `clock`.
class CorrectionStream : public QObject
{
public:
    CorrectionStream(support::ScriptedCaster& caster, QByteArray const& mountPoint, std::function<qint64()> clock);

    // Everything written so far, in order.
    QByteArray const& sent() const { return m_sent; }
    // How many bytes had been written by `ms` of the clock.
    qsizetype sentBy(qint64 ms) const;
    qsizetype blocks() const { return m_times.size(); }

private:
    void next();

    support::ScriptedCaster& m_caster;
    QByteArray const m_request;
    std::function<qint64()> const m_clock;
    QRandomGenerator m_random{1004};
    QTimer m_timer;
    QByteArray m_sent;
    // When each block went, and the bytes written with it.
    QList<qint64> m_times;
    QList<qsizetype> m_totals;
};

} // namespace e2e
