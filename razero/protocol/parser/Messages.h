#pragma once

#include "razero/protocol/parser/Message.h"
#include "razero/protocol/parser/message/ANS.h"
#include "razero/protocol/parser/message/MSG.h"
#include "receiver/protocol/parser/IMessages.h"
#include "receiver/protocol/parser/msgs.h"

namespace razero::protocol::parser {

// The frame kinds of the Razero receivers: answers and messages.
class Messages : public receiver::protocol::parser::IMessages
{
public:
    Message* message(QByteArrayView id) override;
    // Every handler is given another text from now on.
    void forgetText();
    // Frames that came and could not be read, so far.
    quint64 unread() const;

private:
    receiver::protocol::parser::msgs<Message, message::ANS, message::MSG> m_handlers;
};

} // namespace razero::protocol::parser
