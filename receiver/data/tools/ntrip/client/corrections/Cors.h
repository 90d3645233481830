#pragma once

#include "receiver/Signals.h"
#include "receiver/data/control/PollTurns.h"
#include "receiver/data/tools/ntrip/client/server/Input.h"

#include <QByteArray>

namespace receiver::data::tools::ntrip::client::corrections {

// Hands correction data to the receiver through the hub: unchanged for
// receivers that take raw data, in "$SCOR," frames for a Razero receiver.
class Cors
{
public:
    explicit Cors(receiver::Signals& hub)
        : m_turns(receiver::data::control::PollTurns::of(hub))
    {
    }

    // How much is read from the caster at a time for this receiver.
    static qsizetype maxBlockSize(server::Input::Receiver receiver);

    // Sends the bytes; data longer than one frame goes as several frames.
    // Gives the number of blocks the data counts as.
    qsizetype send(QByteArray const& bytes, server::Input::Receiver receiver) const;

private:
    // Correction data goes out past the hub's ledger: the receiver takes it
    // without a word.
    receiver::data::control::PollTurns& m_turns;
};

} // namespace receiver::data::tools::ntrip::client::corrections
