/*
 * Holds what the frame handlers share: an incomplete part is kept in the wait record, and a frame
 * that cannot be read is dropped as an error and counted. A drop clears the result first, so
 * nothing half read stays in it. The checksum helpers depend on their arguments alone.
 */
#include "razero/protocol/parser/Message.h"

#include "utils/View.h"

#include <QDebug>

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

void Message::keep(int stage, QByteArrayView pending, receiver::protocol::parser::IState& state,
                   receiver::protocol::parser::IResult& result)
{
    // Exactly 64 * 1024 bytes still wait; one more drops the frame, and that drop does not raise
    // m_unread.
    if (pending.size() <= maxPending) {
        state.setWait(stage, id(), pending.toByteArray());
        return;
    }
    result.clear();
    if (!firstDropOfText()) {
        state.setError(true);
        return;
    }
    QString line;
    QDebug(&line) << "Razero frame dropped: more than" << maxPending << "bytes kept waiting for" << id();
    state.setError(line, true);
}

void Message::reject(QString const& line, receiver::protocol::parser::IState& state,
                     receiver::protocol::parser::IResult& result)
{
    ++m_unread;
    result.clear();
    if (line.isEmpty())
        state.setError(true);
    else
        state.setError(line, true);
}

void Message::overrun(receiver::protocol::parser::IState& state, receiver::protocol::parser::IResult& result)
{
    // The line quotes the header from the result, so it is built before reject() clears it.
    QString line;
    QDebug(&line) << "Razero frame dropped: whole frames came within the length it declared:"
                  << clip(result.header_view());
    reject(line, state, result);
}

QByteArrayView Message::clip(QByteArrayView text)
{
    constexpr qsizetype quoted = 256;
    return text.first(qMin(text.size(), quoted));
}

bool Message::sumNeedsMore(QByteArrayView pending, QByteArrayView block)
{
    if (block.contains('$'))
        return false;
    qsizetype const star = pending.indexOf('*');
    if (star < 0)
        return !block.contains('*');
    // With "*4" pending, a block of one byte gives 2 - 0 - 1 + 1 = 2: both characters are there.
    return pending.size() - star - 1 + block.size() < 2;
}

} // namespace razero::protocol::parser
