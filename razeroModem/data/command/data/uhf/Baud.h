/*
 * Supplies Enum with the over-the-air rates, whose keys serve as texts unchanged.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::uhf {

// Baud rate over the air.
class Baud final : public Enum
{
public:
    // The rates fall as the index rises: index 0 is 19200, index 2 is 4800.
    Baud(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Baud, helper, changes, { "19200", "9600", "4800" },
               { "19200", "9600", "4800" })
    {
    }
};

} // namespace razero_modem::data::command::data::uhf
