/*
 * Picks the handler for a frame's identifier, and passes a change of text or a count of unread
 * frames over the handlers.
 */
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

quint64 Messages::unread() const
{
    quint64 count = 0;
    m_handlers.forEach([&](Message const& handler) { count += handler.unread(); });
    return count;
}

} // namespace razero::protocol::parser
