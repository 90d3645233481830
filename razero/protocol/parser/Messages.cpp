#include "razero/protocol/parser/Messages.h"

namespace razero::protocol::parser {

Message* Messages::message(QByteArrayView id)
{
    return m_handlers.find(id);
}

void Messages::forgetText()
{
    m_handlers.forEach([](Message& handler) { handler.forgetText(); });
}

} // namespace razero::protocol::parser
