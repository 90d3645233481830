/*
 * Puts four tool sections behind one QML object and owns none of them: each is a reference given
 * to the constructor and must outlive the panel. The references cannot be reseated, so the
 * properties are CONSTANT. The modem section is known only as a QObject, which keeps its type out
 * of this header.
 */
#pragma once

#include "communication/terminal/Panel.h"
#include "nmea/model/MeasSection.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ntrip/Client.h"

namespace communication::terminal {

// The tools side panel: shown or not, and its sections: the measurements,
// the distance to the last point, the NTRIP client and the modem section.
class Tools : public Panel
{
    Q_OBJECT
    Q_PROPERTY(nmea::model::MeasSection* nmea READ nmea CONSTANT)
    Q_PROPERTY(receiver::model::tools::DistToLast* distToLast READ distToLast CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::Client* ntripClient READ ntripClient CONSTANT)
    Q_PROPERTY(QObject* razeroModem READ razeroModem CONSTANT)

public:
    Tools(nmea::model::MeasSection& nmea, receiver::model::tools::DistToLast& distToLast,
          receiver::model::tools::ntrip::Client& ntripClient, QObject& razeroModem)
        : m_nmea(nmea)
        , m_distToLast(distToLast)
        , m_ntripClient(ntripClient)
        , m_razeroModem(razeroModem)
    {
    }

    nmea::model::MeasSection* nmea() { return &m_nmea; }
    receiver::model::tools::DistToLast* distToLast() { return &m_distToLast; }
    receiver::model::tools::ntrip::Client* ntripClient() { return &m_ntripClient; }
    // QML finds the section's own properties through its meta-object at run time; C++ callers
    // would need a cast to reach them.
    QObject* razeroModem() { return &m_razeroModem; }

private:
    nmea::model::MeasSection& m_nmea;
    receiver::model::tools::DistToLast& m_distToLast;
    receiver::model::tools::ntrip::Client& m_ntripClient;
    QObject& m_razeroModem;
};

} // namespace communication::terminal
