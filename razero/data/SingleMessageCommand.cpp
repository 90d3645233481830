/*
 * Forwards to the Razero command format, so callers need only a plain function.
 */
#include "razero/data/SingleMessageCommand.h"

#include "razero/protocol/command/Format.h"

namespace razero::data {

QByteArray singleMessageCommand(receiver::protocol::Command const& command)
{
    return razero::protocol::command::Format::singleMessageCommand(command);
}

} // namespace razero::data
