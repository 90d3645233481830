#pragma once

#include "nmea/data/Meas.h"
#include "nmea/model/meas/Clock.h"
#include "nmea/model/meas/Dop.h"
#include "nmea/model/meas/Position.h"
#include "nmea/model/meas/Rms.h"
#include "nmea/model/meas/Velocity.h"

#include <QObject>

namespace nmea::model {

// The NMEA measurements for the views: five constant groups of rows. The
// views emit `update` to start reading the device's sentences and `idle` to
// stop; the rows keep their last values until clear().
class Meas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(nmea::model::meas::Position* position READ position CONSTANT)
    Q_PROPERTY(nmea::model::meas::Rms* rms READ rms CONSTANT)
    Q_PROPERTY(nmea::model::meas::Dop* dop READ dop CONSTANT)
    Q_PROPERTY(nmea::model::meas::Velocity* velocity READ velocity CONSTANT)
    Q_PROPERTY(nmea::model::meas::Clock* clock READ clock CONSTANT)

public:
    explicit Meas(receiver::Signals& hub);
    ~Meas() override;

    meas::Position* position() { return &m_position; }
    meas::Rms* rms() { return &m_rms; }
    meas::Dop* dop() { return &m_dop; }
    meas::Velocity* velocity() { return &m_velocity; }
    meas::Clock* clock() { return &m_clock; }

    bool running() const { return m_data.running(); }

    // Empties the values; the row titles stay.
    Q_INVOKABLE void clear();
    // The row titles in the current language.
    Q_INVOKABLE void retranslate();

signals:
    void update();
    void idle();

private:
    void refresh();

    data::Meas m_data;
    meas::Position m_position;
    meas::Rms m_rms;
    meas::Dop m_dop;
    meas::Velocity m_velocity;
    meas::Clock m_clock;
};

} // namespace nmea::model
