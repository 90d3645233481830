#pragma once

#include "receiver/data/control/position/IGeo.h"
#include "receiver/model/control/position/Direction.h"
#include "settings/ISettingValue.h"

#include <QObject>

namespace receiver::model::control::position {

// One coordinate for QML as degrees, minutes, seconds and hemisphere. Every
// value the coordinate accepts is stored in its setting at once; a refused
// one is not, and the fields show what the coordinate kept.
class Geo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qsizetype degree READ degree WRITE setDegree NOTIFY degreeChanged)
    Q_PROPERTY(qsizetype minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(double second READ second WRITE setSecond NOTIFY secondChanged)
    Q_PROPERTY(receiver::model::control::position::Direction* direction READ direction CONSTANT)

public:
    Geo(bool latitude, settings::ISettingValue<double>& stored, receiver::data::control::position::IGeo& geo)
        : m_direction(latitude, geo)
        , m_stored(stored)
        , m_geo(geo)
    {
        m_geo.update(m_stored.value());
        emit m_direction.update();
        connect(this, &Geo::update, this, &Geo::onUpdate);
        connect(&m_direction, &Direction::directionChanged, this, &Geo::store);
    }

    qsizetype degree() const;
    qsizetype minute() const;
    double second() const;
    Direction* direction();
    void setDegree(qsizetype value);
    void setMinute(qsizetype value);
    void setSecond(double value);

signals:
    void update();
    void degreeChanged();
    void minuteChanged();
    void secondChanged();

private:
    void onUpdate();
    // Keeps the coordinate in the setting unless it reports an error.
    void store();

    Direction m_direction;
    settings::ISettingValue<double>& m_stored;
    receiver::data::control::position::IGeo& m_geo;
};

} // namespace receiver::model::control::position
