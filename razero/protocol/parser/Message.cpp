#include "razero/protocol/parser/Message.h"

#include "utils/View.h"

namespace razero::protocol::parser {

quint8 Message::checksum(QByteArrayView text)
{
    return utils::View::xorSum(text);
}

uint Message::received(QByteArrayView chars)
{
    bool ok = false;
    uint const value = chars.toUInt(&ok, 16);
    return ok ? value : 0;
}

bool Message::sumNeedsMore(QByteArrayView pending, QByteArrayView block)
{
    qsizetype const star = pending.indexOf('*');
    if (star < 0)
        return !block.contains('*');
    return pending.size() - star - 1 + block.size() < 2;
}

} // namespace razero::protocol::parser
