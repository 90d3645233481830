#pragma once

#include "razero/data/ISatellites.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "razero/model/satellites/ElMask.h"
#include "settings/ISatellites.h"
#include "settings/model/satellites/Helper.h"
#include "utils/model/control/List.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

#include <cstdint>
#include <memory>

namespace razero::model {

// The satellites of the receiver's latest SA6 message for the table and the
// sky plot, with how each system is shown, and the elevation mask. The
// message is asked for every second from `update` until `idle`, and paused
// while the table scrolls. Messages of the same satellites reach the views at
// most once a `showPeriod`, with the newest values (a receiver that also
// streams SA6 would otherwise have the window drawn anew for every message);
// a message that changes the set is shown at once.
class Satellites : public utils::model::control::List, public receiver::data::control::IReadOnlyObserver
{
    Q_OBJECT
    Q_PROPERTY(qsizetype columns READ columns CONSTANT)
    // The receiver's elevation mask as last read, a whole number as text;
    // empty while none has been read on this connection. Views created
    // after the read take it from here; every later read, also one that
    // repeats the mask, comes with `elevationMaskUpdated`.
    Q_PROPERTY(QString elevationMask READ elevationMask NOTIFY elevationMaskUpdated)

public:
    enum Role {
        SatId = Qt::UserRole,
        Azimuth,
        Elevation,
        Status,
        Snr1,
        Snr2,
        Snr3,
        Snr4,
        Snr5,
        Snr6,
        SystemText,
        SystemImage,
        SystemColor,
        SystemVisible,
        VisibleStatus,
    };

    Satellites(data::ISatellites& data, settings::ISatellites& settings);
    ~Satellites() override;

    static constexpr int showPeriod = 1000;

    // System, number, elevation, azimuth, status and six SNR columns.
    qsizetype columns() const { return 11; }
    QString elevationMask() const;

    QVariant data(QModelIndex const& index, int role) const override;

    // The section title of a system: its satellites and how many are used.
    Q_INVOKABLE QString title(QString const& systemAbbr) const;
    // The label of SNR column 0 to 5 of a system; empty for another column.
    Q_INVOKABLE QString snrAbbr(QString const& systemAbbr, uint8_t snrNum) const;
    Q_INVOKABLE QString statusDesc(QString const& status) const;
    // Empties the list; the next message fills it again.
    Q_INVOKABLE void clear();

    void dataUpdated() override;
    void errorOccured() override;

signals:
    void onStartScrolling();
    void onStopScrolling();
    void setElevationMask(int value);
    void elevationMaskUpdated(int value);
    void rebuildOccured();

private:
    // A satellite is its system and number, in the rows' order.
    QStringList keys() const;
    void show(QStringList const& keys);
    // At or above the elevation mask.
    bool aboveMask(int row) const;
    void maskChanged();

    data::ISatellites& m_data;
    std::unique_ptr<settings::model::satellites::Helper> const m_helper;
    satellites::ElMask m_elMask;
    // Newer values than the rows show wait for the period's end.
    bool m_stale = false;
    // Runs for a period after the rows were shown.
    QTimer m_showLater;
};

} // namespace razero::model
