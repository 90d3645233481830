/*
 * Supplies the choices of the Bluetooth role and leaves their handling to Enum.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::blt {

// Role of the Bluetooth bridge.
class Mode final : public Enum
{
public:
    // Keys and texts pair by position: index 1 is "slave", shown as "Slave".
    Mode(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Mode, helper, changes, { "master", "slave", "off" },
               { "Master", "Slave", "Off" })
    {
    }
};

} // namespace razero_modem::data::command::data::blt
