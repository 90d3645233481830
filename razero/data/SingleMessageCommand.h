#pragma once

#include "receiver/protocol/Command.h"

#include <QByteArray>

namespace razero::data {

// The line that asks the receiver once for a message: "$GET,MSG," and the
// command's name, CR LF.
QByteArray singleMessageCommand(receiver::protocol::Command const& command);

} // namespace razero::data
