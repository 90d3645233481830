#pragma once

#include "receiver/protocol/Command.h"

#include <QByteArray>
#include <QByteArrayView>

namespace razero::protocol::command {

// The byte layout of every command sent to a Razero receiver. Values are
// copied byte for byte; callers refuse values that may not go into a line.
class Format
{
public:
    Format() = delete;

    // "$" id "$" name CR LF: the name already holds the verb.
    static QByteArray defaultCommand(receiver::protocol::Command const& cmd);
    // "$" id "$GET," name CR LF.
    static QByteArray getCommand(receiver::protocol::Command const& cmd);
    // "$" id "$SET," name "," value CR LF.
    static QByteArray setCommand(receiver::protocol::Command const& cmd, QByteArrayView value);
    // "$SET," name "," value CR LF: a write without an id.
    static QByteArray setComplexCommand(QByteArrayView name, QByteArrayView value);
    // "$GET,MSG," name CR LF: asks once for a message; the id is not sent.
    static QByteArray singleMessageCommand(receiver::protocol::Command const& cmd);
};

} // namespace razero::protocol::command
