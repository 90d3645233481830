/*
 * Supplies Enum with the serial line's rates, a list separate from the one for the air.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::uhf {

// Baud rate of the serial line.
class Sbaud final : public Enum
{
public:
    // Indexes do not carry over to uhf::Baud: 19200 is index 3 here but 0 there.
    Sbaud(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Sbaud, helper, changes, { "115200", "57600", "38400", "19200", "9600" },
               { "115200", "57600", "38400", "19200", "9600" })
    {
    }
};

} // namespace razero_modem::data::command::data::uhf
