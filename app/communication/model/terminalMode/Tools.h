/*
 * Puts four tool sections behind one QML object. Three of them are references to objects that live
 * elsewhere, so those must outlive this panel; the modem section is built here from the hub and
 * the two callbacks and dies with the panel. None is exchanged later, which is why the properties
 * are CONSTANT and need no change signals.
 */
#pragma once

#include "communication/model/terminalMode/Panel.h"
#include "nmea/model/MeasSection.h"
#include "razeroModem/model/tools/Firmware.h"
#include "receiver/model/tools/DistToLast.h"
#include "receiver/model/tools/ntrip/Client.h"

#include <QObject>

namespace communication::model::terminalMode {

// The tools side panel of the terminal mode: shown or not, and its
// sections: the NMEA measurements, the distance to the last point, the
// NTRIP client and the modem firmware section.
class Tools : public Panel
{
    Q_OBJECT
    Q_PROPERTY(nmea::model::MeasSection* nmea READ nmea CONSTANT)
    Q_PROPERTY(receiver::model::tools::DistToLast* distToLast READ distToLast CONSTANT)
    Q_PROPERTY(receiver::model::tools::ntrip::Client* ntripClient READ ntripClient CONSTANT)
    Q_PROPERTY(razero_modem::model::tools::Firmware* razeroModem READ razeroModem CONSTANT)

public:
    // Both callbacks are taken by value and moved on into the modem section, so the panel keeps no
    // copy of them.
    Tools(receiver::Signals& hub, std::function<bool()> serialPort, std::function<qint32()> lineRate,
          nmea::model::MeasSection& nmea, receiver::model::tools::DistToLast& distToLast,
          receiver::model::tools::ntrip::Client& ntripClient)
        : m_nmea(nmea)
        , m_distToLast(distToLast)
        , m_ntripClient(ntripClient)
        , m_razeroModem(hub, std::move(serialPort), std::move(lineRate))
    {
    }

    nmea::model::MeasSection* nmea() { return &m_nmea; }
    receiver::model::tools::DistToLast* distToLast() { return &m_distToLast; }
    receiver::model::tools::ntrip::Client* ntripClient() { return &m_ntripClient; }
    razero_modem::model::tools::Firmware* razeroModem() { return &m_razeroModem; }

private:
    nmea::model::MeasSection& m_nmea;
    receiver::model::tools::DistToLast& m_distToLast;
    receiver::model::tools::ntrip::Client& m_ntripClient;
    // Held by value: a pointer from razeroModem() is valid only as long as this panel.
    razero_modem::model::tools::Firmware m_razeroModem;
};

} // namespace communication::model::terminalMode
