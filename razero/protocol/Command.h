#pragma once

#include "receiver/protocol/Command.h"

namespace razero::protocol {

// The command record of the Razero receivers: the framework's record with the
// receiver's id rules (size, noFirstDigit, valid) checked at construction.
struct Command : receiver::protocol::Command
{
    using receiver::protocol::Command::Command;
};

} // namespace razero::protocol
