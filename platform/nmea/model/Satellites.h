#pragma once

#include "nmea/protocol/parser/message/gsv/Data.h"
#include "receiver/Signals.h"
#include "settings/ISatellites.h"
#include "settings/model/satellites/Helper.h"
#include "utils/model/control/List.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

namespace nmea::model {

// The satellites in view from the device's GSV sentences, one row per
// satellite, grouped by system, for the NMEA satellite table. It listens to
// the hub and asks the device for nothing. A finished group of sentences
// brings the rows up to date in place (the views keep their delegates),
// except while the user flicks the table: the same satellites at most once a
// `showPeriod` with the newest values (a device streaming fast would
// otherwise have the views built anew for every group), another set of
// satellites at once. A disconnection empties the list. A satellite without a signal-to-noise ratio is not tracked and
// shows faded. The sky plot reads each system's colour and whether the user
// shows it; there is no elevation mask to edit (`noElMask`), since the
// device is never asked for one.
class Satellites : public utils::model::control::List
{
    Q_OBJECT
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(bool noElMask READ noElMask CONSTANT)

public:
    enum Role {
        SystemText = Qt::UserRole,
        SystemImage,
        VisibleStatus,
        SatId,
        Elevation,
        Azimuth,
        Snr,
        SystemColor,
        SystemVisible,
    };

    // Milliseconds the rows keep showing the same satellites' values.
    static constexpr int showPeriod = 1000;

    Satellites(receiver::Signals& hub, settings::ISatellites& settings);
    ~Satellites() override;

    // Icon, ID, elevation, azimuth and SNR.
    int columns() const { return 5; }
    bool noElMask() const { return true; }

    QVariant data(QModelIndex const& index, int role) const override;

    // The section title of a system: its name, the satellites tracked and
    // all the satellites in view.
    Q_INVOKABLE QString title(QString const& systemText) const;
    // Empties the list; the next finished group fills it again.
    Q_INVOKABLE void clear();

signals:
    void onStartScrolling();
    void onStopScrolling();
    void rebuildOccured();

private:
    void responsed(QByteArray const& body, QByteArray const& prefix);
    // The newest satellites, now or once the period is over.
    void dataUpdated();
    // The rows show the newest satellites.
    void show();
    // One key per satellite: its system and number.
    static QStringList keys(QList<protocol::parser::message::gsv::Data::Satellite> const& satellites);

    settings::model::satellites::Helper const m_helper;
    protocol::parser::message::gsv::Data m_data;
    QList<protocol::parser::message::gsv::Data::Satellite> m_rows;
    bool m_scrolling = false;
    // Newer satellites than the rows show wait for the period's end or the
    // end of the flick.
    bool m_stale = false;
    // Runs for a period after the rows were shown.
    QTimer m_showLater;
};

} // namespace nmea::model
