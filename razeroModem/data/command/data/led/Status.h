/*
 * Supplies Enum with the two sources the status LED can stand for.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::led {

// What the status LED shows.
class Status final : public Enum
{
public:
    // The lists pair by position, so "bt" belongs to "Bluetooth"; reorder both together.
    Status(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Status, helper, changes, { "wifi", "bt" },
               { "WiFi", "Bluetooth" })
    {
    }
};

} // namespace razero_modem::data::command::data::led
