/*
 * Builds the request lines sent to the receiver, each ended by CR LF. Lines made through withId()
 * and setCommand() start with the command's id between two "$"; the others start directly with
 * their verb.
 */
#include "razero/protocol/command/Format.h"

namespace razero::protocol::command {

namespace {

constexpr QByteArrayView crlf("\r\n");

// An empty verb or tail simply adds nothing, which is how defaultCommand() gets a bare name after
// the id.
QByteArray withId(receiver::protocol::Command const& cmd, QByteArrayView verb, QByteArrayView tail)
{
    QByteArray line;
    // The 2 counts the two "$" signs.
    line.reserve(2 + cmd.id.size() + verb.size() + cmd.name.size() + tail.size() + crlf.size());
    line.append('$').append(cmd.id).append('$').append(verb).append(cmd.name).append(tail).append(crlf);
    return line;
}

} // namespace

QByteArray Format::defaultCommand(receiver::protocol::Command const& cmd)
{
    return withId(cmd, {}, {});
}

QByteArray Format::getCommand(receiver::protocol::Command const& cmd)
{
    // With VER as both id and name this gives "$VER$GET,VER" and the line end.
    return withId(cmd, "GET,", {});
}

QByteArray Format::setCommand(receiver::protocol::Command const& cmd, QByteArrayView value)
{
    QByteArray line;
    line.reserve(8 + cmd.id.size() + cmd.name.size() + value.size() + crlf.size());
    line.append('$').append(cmd.id).append("$SET,").append(cmd.name).append(',').append(value).append(crlf);
    return line;
}

QByteArray Format::setComplexCommand(QByteArrayView name, QByteArrayView value)
{
    QByteArray line;
    // The 6 is the five characters of "$SET," and the comma before the value.
    line.reserve(6 + name.size() + value.size() + crlf.size());
    line.append("$SET,").append(name).append(',').append(value).append(crlf);
    return line;
}

QByteArray Format::singleMessageCommand(receiver::protocol::Command const& cmd)
{
    QByteArray line;
    line.reserve(9 + cmd.name.size() + crlf.size());
    line.append("$GET,MSG,").append(cmd.name).append(crlf);
    return line;
}

} // namespace razero::protocol::command
