/*
 * Offers a view the on/off switch and the period choice of the position upload. The switch has no
 * field of its own: the getter asks the setting, and the setter also writes the client input. The
 * period is a model held by value.
 */
#pragma once

#include "receiver/data/tools/ntrip/client/server/input/Nmea.h"
#include "receiver/model/tools/ntrip/client/nmea/Period.h"
#include "settings/receiver/tools/ntrip/client/INmea.h"

#include <QObject>

namespace receiver::model::tools::ntrip::client {

// Whether the receiver's position goes up to the caster, and how often.
class Nmea : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable NOTIFY enableChanged)
    Q_PROPERTY(receiver::model::tools::ntrip::client::nmea::Period* period READ period CONSTANT)

public:
    Nmea(settings::receiver::tools::ntrip::client::INmea& settings,
         receiver::data::tools::ntrip::client::server::input::Nmea& nmea);

    bool enable() const;
    void setEnable(bool value);
    // The address never changes while this object lives, which is what CONSTANT promises.
    nmea::Period* period() { return &m_period; }

signals:
    void enableChanged();

private:
    settings::receiver::tools::ntrip::client::INmea& m_settings;
    receiver::data::tools::ntrip::client::server::input::Nmea& m_nmea;
    nmea::Period m_period;
};

} // namespace receiver::model::tools::ntrip::client
