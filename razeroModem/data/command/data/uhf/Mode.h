/*
 * Supplies Enum with the radio's directions under shorter texts than their keys.
 */
#pragma once

#include "razeroModem/data/command/data/Enum.h"
#include "razeroModem/data/command/data/Id.h"

namespace razero_modem::data::command::data::uhf {

// Transmit, receive or both.
class Mode final : public Enum
{
public:
    // Key and text differ here: index 0 is "TXONLY" but reads "TX".
    Mode(QByteArrayView group, IHelper& helper, IChanges& changes)
        : Enum(group, Id::Mode, helper, changes, { "TXONLY", "RXONLY", "DUPLEX" },
               { "TX", "RX", "Duplex" })
    {
    }
};

} // namespace razero_modem::data::command::data::uhf
