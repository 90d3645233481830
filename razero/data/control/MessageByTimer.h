#pragma once

#include "razero/protocol/command/Format.h"
#include "receiver/Signals.h"
#include "receiver/data/control/IMessage.h"
#include "receiver/data/control/MessageByTimer.h"
#include "receiver/data/control/message/IResponse.h"

#include <memory>

namespace razero::data::control {

// A periodic message asked for once per period with "$GET,MSG," name: the
// receiver answers with the message itself, tagged with its own identifier.
template <typename Cmd, int Period>
std::unique_ptr<receiver::data::control::IMessage>
messageByTimer(receiver::Signals& hub, receiver::data::control::message::IResponse& response)
{
    return std::make_unique<receiver::data::control::MessageByTimer<Cmd, Period>>(
        hub, response, &razero::protocol::command::Format::singleMessageCommand);
}

// A periodic read asked for with "$" id "$GET," name: the receiver answers
// with an answer frame tagged with the id.
template <typename Cmd, int Period>
std::unique_ptr<receiver::data::control::IMessage>
complexByTimer(receiver::Signals& hub, receiver::data::control::message::IResponse& response)
{
    return std::make_unique<receiver::data::control::MessageByTimer<Cmd, Period>>(
        hub, response, &razero::protocol::command::Format::getCommand);
}

} // namespace razero::data::control
