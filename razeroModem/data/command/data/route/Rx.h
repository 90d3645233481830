/*
 * Supplies Enum with the destinations for received radio data.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::route {

// Where received radio data go.
class Rx final : public Enum
{
public:
    // Both lists need the same length and order: "can", the sixth key, belongs to "CAN", the sixth
    // text.
    Rx(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Rx, helper, changes, { "rs", "tcp0", "tcp1", "tcp2", "bt", "can" },
               { "RS", "TCP0", "TCP1", "TCP2", "Bluetooth", "CAN" })
    {
    }
};

} // namespace razero_modem::data::command::data::route
