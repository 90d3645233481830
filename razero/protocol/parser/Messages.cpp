#include "razero/protocol/parser/Messages.h"

namespace razero::protocol::parser {

Message* Messages::message(QByteArrayView id)
{
    return m_handlers.find(id);
}

} // namespace razero::protocol::parser
