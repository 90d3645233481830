/*
 * Reads a message frame from its identifier: a name between the first two commas, a body up to
 * "*", then two checksum characters. The wait record tells process() where to resume. Until the
 * "*" comes the whole text is kept and parsed again; after it the body moves to the result and
 * only the checksum characters stay pending. The checksum covers the text from the identifier up
 * to the "*", which is left out.
 */
#include "razero/protocol/parser/message/MSG.h"

#include "razero/protocol/Parser.h"
#include "utils/View.h"

#include <QDebug>

namespace razero::protocol::parser::message {

using receiver::protocol::parser::IResult;
using receiver::protocol::parser::IState;

QByteArray MSG::id() const
{
    return QByteArray::fromRawData(identifier, sizeof(identifier) - 1);
}

QByteArrayView MSG::id_view() const
{
    return identifier;
}

QByteArrayList const& MSG::accepted()
{
    static QByteArrayList const names{QByteArrayLiteral("SA6")};
    return names;
}

bool MSG::needsMore(int stage, QByteArrayView pending, QByteArrayView block, IResult const& /*result*/) const
{
    switch (stage) {
    // A "," in the block may be the first or the second one; either way process() reads the text
    // again and decides.
    case Name:
        // Fewer than two "," so far.
        return !block.contains(',');
    case Body:
        return !block.contains('*');
    default:
        // The pending text is what follows the "*".
        return pending.size() + block.size() < 2;
    }
}

qsizetype MSG::givenUpAt(int stage, QByteArrayView /*pending*/, QByteArrayView block, bool ownStar) const
{
    // A message declares no length: a frame that starts before its "*" ends it.
    if (stage == Sum || ownStar)
        return -1;
    return invalidBeginSignInWaitedBody(block);
}

QByteArrayList MSG::held(int stage, IResult const& result) const
{
    // The name and body stages keep the text from the identifier.
    if (stage != Sum)
        return {};
    // The "*" is neither in the stored body nor in the pending text, so it is put back between
    // them.
    return {result.body(), QByteArrayLiteral("*")};
}

void MSG::process(QByteArrayView text, IState& state, IResult& result)
{
    if (state.wait() && state.waitData().block() == Sum) {
        // An empty body with offset 0 tells sum() that the result already holds the body and that
        // text starts after the "*".
        sum(text, state, result, {}, 0);
        return;
    }
    // Name and body stages both keep the text from the identifier.
    qsizetype const first = text.indexOf(',');
    qsizetype const second = first < 0 ? -1 : text.indexOf(',', first + 1);
    if (second < 0) {
        keep(Name, text, state, result);
        return;
    }
    // In "MSG,SA6,1" the commas are at 3 and 7, so the name is the 7 - 3 - 1 = 3 characters from
    // offset 4.
    QByteArrayView const name = text.sliced(first + 1, second - first - 1);
    if (!accepted().contains(name)) {
        qsizetype lineEnd = index().crlf(text);
        if (lineEnd < 0)
            lineEnd = text.size();
        QString line;
        QDebug(&line) << "Razero message not accepted:" << clip(text.first(lineEnd));
        // This drop does not go through reject(), so a name that is not accepted is not counted as
        // unread.
        result.clear();
        state.setError(line, true);
        return;
    }
    result.setPrefix(name.toByteArray());
    qsizetype const star = index().star(text);
    if (star < 0) {
        keep(Body, text, state, result);
        return;
    }
    sum(text, state, result, text.first(star), star + 1);
}

void MSG::sum(QByteArrayView text, IState& state, IResult& result, QByteArrayView body, qsizetype offset)
{
    QByteArrayView const rest = text.sliced(offset);
    if (rest.size() < 2) {
        if (!body.isEmpty()) {
            // The next call gets only the text after the "*", so the body has to be in the result
            // before the wait.
            result.setBody(body.toByteArray());
            result.setBodySize(body.size());
        }
        state.setWait(Sum, id(), rest.toByteArray());
        return;
    }
    uint const value = received(rest.first(2));
    quint8 const calc = body.isEmpty() ? checksum(result.body_view()) : index().xorOf(text, body.size());
    if ((value & 0xFF) != calc) {
        QString line;
        QDebug(&line) << "Razero message checksum mismatch:" << clip(body.isEmpty() ? result.body_view() : body)
                      << value;
        reject(line, state, result);
        return;
    }
    if (!body.isEmpty()) {
        result.setBody(body.toByteArray());
        result.setBodySize(body.size());
    }
    // The offset is already past the "*": with the "*" at 20 it is 21, and the frame ends at 23. A
    // line end after the checksum is not part of it.
    setEnd(offset + 2);
    state.setComplete();
}

} // namespace razero::protocol::parser::message
