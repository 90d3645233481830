#include "razero/protocol/parser/Message.h"

namespace razero::protocol::parser {

quint8 Message::checksum(QByteArrayView text)
{
    quint8 sum = 0;
    for (char const c : text)
        sum ^= quint8(c);
    return sum;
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
