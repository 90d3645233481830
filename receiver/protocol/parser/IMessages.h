#pragma once

#include "receiver/protocol/parser/IMessage.h"

#include <QByteArrayView>

namespace receiver::protocol::parser {

class IMessages
{
public:
    virtual ~IMessages() = default;

    // The handler registered for id, or null.
    virtual IMessage* message(QByteArrayView id) = 0;
};

} // namespace receiver::protocol::parser
