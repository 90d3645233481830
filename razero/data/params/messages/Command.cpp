/*
 * Builds the command that puts one message on one port, under the fixed id "SetMsg".
 */
#include "razero/data/params/messages/Command.h"

#include "utils/Seq.h"

namespace razero::data::params::messages {

Command::Command()
    : receiver::protocol::Command("SetMsg")
{
}

void Command::formBody(QByteArrayView port, QByteArrayView name, QByteArrayView period)
{
    // The parameter name hides the member, hence this->.
    this->name = utils::seq::fmt("SET,PORT,", port, ",MSG,", name, ',', period);
}

} // namespace razero::data::params::messages
