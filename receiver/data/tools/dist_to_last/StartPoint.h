#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/IPositionObserver.h"

#include <QByteArray>
#include <QObject>

namespace receiver::data::tools::dist_to_last {

// The starting point of the tool: the position control it wraps, except that
// a position taken from the receiver (requestEpoch) counts only with a fix.
// A GGA answer without a fix (quality 0, or empty coordinates) puts the point
// back as it was, tells the observer nothing and reports an error on the hub,
// so that no point (0, 0, 0) is ever stored.
class StartPoint : public QObject, public control::IPosition, public control::IPositionObserver
{
    Q_OBJECT

public:
    // id: the prefix of the position answers ("GPGGA").
    StartPoint(receiver::Signals& hub, control::IPosition& position, QByteArray id);
    // refusedText: the status line text for a position without a fix.
    StartPoint(receiver::Signals& hub, control::IPosition& position, QByteArray id, QString refusedText);
    ~StartPoint() override;

    void attachObserver(control::IPositionObserver* observer) override;
    void requestEpoch() override;
    control::position::IGeo& lat() override { return m_position.lat(); }
    control::position::IGeo& lon() override { return m_position.lon(); }
    double alt() const override { return m_position.alt(); }
    void setAlt(double value) override { m_position.setAlt(value); }

    void dataUpdated() override;
    void timeoutOccured() override;

    // Whether a GGA body reports a usable fix.
    static bool hasFix(QByteArray const& body);

private:
    enum class Verdict { Unknown, Fix, NoFix };

    void responsed(QByteArray const& body, QByteArray const& prefix);
    void decide();
    void unsubscribe();

    receiver::Signals& m_signals;
    control::IPosition& m_position;
    QByteArray const m_id;
    QString const m_refusedText;
    control::IPositionObserver* m_observer = nullptr;
    QMetaObject::Connection m_subscription;
    Verdict m_verdict = Verdict::Unknown;
    bool m_pending = false;
    double m_lat = 0;
    double m_lon = 0;
    double m_alt = 0;
};

} // namespace receiver::data::tools::dist_to_last
