#pragma once

#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/IPositionObserver.h"
#include "receiver/model/control/position/Geo.h"
#include "settings/receiver/control/IPosition.h"

#include <QObject>

namespace receiver::model::control {

// A position for QML, typed by the user or taken from one receiver fix
// (autoPos). Every accepted value is stored in the settings, so the position
// survives a restart.
class Position : public QObject, public receiver::data::control::IPositionObserver
{
    Q_OBJECT
    Q_PROPERTY(receiver::model::control::position::Geo* lat READ lat CONSTANT)
    Q_PROPERTY(receiver::model::control::position::Geo* lon READ lon CONSTANT)
    Q_PROPERTY(double alt READ alt WRITE setAlt NOTIFY altChanged)

public:
    Position(settings::receiver::control::IPosition& stored, receiver::data::control::IPosition& data)
        : m_stored(stored)
        , m_data(data)
        , m_lat(true, stored.lat(), data.lat())
        , m_lon(false, stored.lon(), data.lon())
    {
        m_data.setAlt(m_stored.alt().value());
        m_data.attachObserver(this);
        connect(this, &Position::autoPos, this, [this] { m_data.requestEpoch(); });
    }

    position::Geo* lat();
    position::Geo* lon();
    double alt() const;
    void setAlt(double value);

    void dataUpdated() override;
    void timeoutOccured() override;

signals:
    void autoPos();
    void altChanged();
    void interruptedByTimeout();

private:
    settings::receiver::control::IPosition& m_stored;
    receiver::data::control::IPosition& m_data;
    position::Geo m_lat;
    position::Geo m_lon;
};

} // namespace receiver::model::control
