/*
 * Supplies Enum with the two power levels as one-letter keys.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::uhf {

// Transmit power of the radio.
class Pwr final : public Enum
{
public:
    // High power comes first: "H" is index 0, "L" is index 1.
    Pwr(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Pwr, helper, changes, { "H", "L" },
               { "High", "Low" })
    {
    }
};

} // namespace razero_modem::data::command::data::uhf
