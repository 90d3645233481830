#pragma once

#include "razeroModem/data/Params.h"
#include "razeroModem/model/Params.h"
#include "razeroModem/support/Settings.h"
#include "support/RecordingHub.h"

namespace support {

// The parameter page model over the real parameters object, with a list
// already read: pwr "H", rx "433.1 MHz", an AP pass phrase and supply "off".
struct ModelFixture
{
    RecordingHub hub;
    Settings settings;
    razero_modem::data::Params data{ hub, settings.protocol() };
    razero_modem::model::Params params{ settings.collection().receiver().razeroModem().params(), data };
    razero_modem::model::Changes& changes = *params.changes();

    static QByteArray list() { return QByteArrayLiteral("ost,mdm,par:cfg,list\r\n"); }
    static QByteArray answer()
    {
        return QByteArrayLiteral("uhf,pwr  H\t\nuhf,rx  433.1 MHz\t\nnet,wlan,ap,passphrase  old one\t\n"
                                 "uhf,supply  off\t\nuhf,prt  TRIMTALK\r\n");
    }

    ModelFixture()
    {
        hub.respondRaw(answer());
        hub.clear();
    }
};

} // namespace support
