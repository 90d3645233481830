/*
 * Supplies Enum with the WLAN roles, including the one that turns the bridge off.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::wlan {

// Role of the WLAN bridge.
class Mode final : public Enum
{
public:
    // "off" is index 2, not 0; index 0 selects "ap".
    Mode(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Mode, helper, changes, { "ap", "client", "off" },
               { "AP", "Client", "Off" })
    {
    }
};

} // namespace razero_modem::data::command::data::wlan
