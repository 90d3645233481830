#pragma once

#include "receiver/protocol/Command.h"

#include <QByteArrayView>

namespace razero::data::params::messages {

// Switches one message on at one port with one period.
struct Command : receiver::protocol::Command
{
    Command();

    // The command text "SET,PORT," port ",MSG," name "," period.
    void formBody(QByteArrayView port, QByteArrayView name, QByteArrayView period);
};

} // namespace razero::data::params::messages
