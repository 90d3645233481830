#include "razero/protocol/parser/message/ANS.h"

#include "utils/View.h"

#include <QDebug>

namespace razero::protocol::parser::message {

using receiver::protocol::parser::IResult;
using receiver::protocol::parser::IState;

namespace {

constexpr char identifier[] = "ANS";
constexpr QByteArrayView ok("ANS,CMD,OK");
constexpr QByteArrayView failed("ANS,CMD,FAILED");

enum Stage { Header = 1, Body = 2, Sum = 3 };

} // namespace

QByteArray ANS::id() const
{
    return QByteArray::fromRawData(identifier, sizeof(identifier) - 1);
}

QByteArrayView ANS::id_view() const
{
    return identifier;
}

void ANS::process(QByteArrayView text, IState& state, IResult& result)
{
    int const stage = state.wait() ? state.waitData().block() : Header;
    qsizetype offset = 0;
    switch (stage) {
    case Header:
        if (!header(text, state, result, offset))
            return;
        [[fallthrough]];
    case Body:
        if (!body(text, state, result, offset))
            return;
        [[fallthrough]];
    default:
        sum(text, state, result, offset);
    }
}

bool ANS::needsMore(int stage, QByteArrayView pending, QByteArrayView block, IResult const& result) const
{
    switch (stage) {
    case Header:
        // The pending header holds no CR LF yet; one may start at its end.
        return !block.contains(utils::View::crlf) && !(pending.endsWith('\r') && block.startsWith('\n'));
    case Body:
        return pending.size() + block.size() < result.bodySize();
    default:
        return sumNeedsMore(pending, block);
    }
}

void ANS::reject(QString const& line, IState& state, IResult& result)
{
    result.clear();
    state.setError(line, true);
}

bool ANS::header(QByteArrayView text, IState& state, IResult& result, qsizetype& offset)
{
    qsizetype const crlf = text.indexOf(utils::View::crlf);
    if (crlf < 0) {
        state.setWait(Header, id(), text.toByteArray());
        return false;
    }
    qsizetype end = crlf + 2;
    qsizetype const star = text.first(end).indexOf('*');
    if (star >= 0)
        end = star;
    QByteArrayView const head = text.first(end);
    result.setHeader(head.toByteArray());

    // The header's parts, empty ones dropped; the last one is the body length.
    QList<QByteArrayView> const parts = utils::View::split(head, ',', Qt::SkipEmptyParts);
    if (parts.size() < 3) {
        QString line;
        QDebug(&line) << "Razero answer header too short:" << head;
        reject(line, state, result);
        return false;
    }
    bool read = false;
    long long size = parts.last().toInt(&read);
    if (!read)
        size = 0;
    if (size > maxPending) {
        // Named for the status line by the command it answers: the header
        // without its identifier and its length.
        QByteArray what = head.toByteArray().trimmed();
        what.truncate(what.lastIndexOf(','));
        setTooLong(what.mid(what.indexOf(',') + 1));
    }
    if (size < 0 || size > maxPending) {
        QString line;
        QDebug(&line) << "Razero answer body length out of range:" << head;
        reject(line, state, result);
        return false;
    }
    result.setBodySize(size);
    offset = end;
    return true;
}

bool ANS::body(QByteArrayView text, IState& state, IResult& result, qsizetype& offset)
{
    QByteArrayView const rest = text.sliced(offset);
    qsizetype const size = qsizetype(qMax(0LL, result.bodySize()));
    if (rest.size() < size) {
        state.setWait(Body, id(), rest.toByteArray());
        return false;
    }
    result.setBody(rest.first(size).toByteArray());
    offset += size;
    return true;
}

void ANS::sum(QByteArrayView text, IState& state, IResult& result, qsizetype offset)
{
    QByteArrayView const rest = text.sliced(offset);
    qsizetype const star = rest.indexOf('*');
    if (star < 0 || rest.size() - star - 1 < 2) {
        state.setWait(Sum, id(), rest.toByteArray());
        return;
    }
    QByteArrayView const chars = rest.sliced(star + 1, 2);
    quint8 calc = 0;
    if (!result.prefix_view().isEmpty())
        calc = checksum(result.prefix_view()) ^ quint8('$');
    calc ^= checksum(result.header_view()) ^ checksum(result.body_view());
    if ((received(chars) & 0xFF) != calc) {
        QString line;
        QDebug debug(&line);
        debug << result.header_view() << result.body_view() << "curSum:" << chars << "calcSum:";
        debug.noquote() << QByteArray::number(calc, 16);
        reject(line, state, result);
        return;
    }
    if (result.body_view().isEmpty() && (result.header_view() == ok || result.header_view() == failed)) {
        result.setBody(result.header());
        result.setBodySize(result.header_view().size());
    }
    setEnd(offset + star + 3);
    state.setComplete();
}

} // namespace razero::protocol::parser::message
