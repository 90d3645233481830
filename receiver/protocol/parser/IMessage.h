#pragma once

#include "receiver/protocol/parser/IResult.h"
#include "receiver/protocol/parser/IState.h"

#include <QByteArray>
#include <QByteArrayView>

namespace receiver::protocol::parser {

// The handler of one message kind; the text it gets starts at the kind's id.
class IMessage
{
public:
    virtual ~IMessage() = default;

    virtual QByteArray id() const = 0;
    virtual QByteArrayView id_view() const = 0;
    virtual void process(QByteArrayView text, IState& state, IResult& result) = 0;
};

} // namespace receiver::protocol::parser
