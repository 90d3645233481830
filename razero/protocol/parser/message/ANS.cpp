#include "razero/protocol/parser/message/ANS.h"

#include "utils/View.h"

#include <QDebug>

namespace razero::protocol::parser::message {

using receiver::protocol::parser::IResult;
using receiver::protocol::parser::IState;

namespace {

constexpr QByteArrayView ok("ANS,CMD,OK");
constexpr QByteArrayView failed("ANS,CMD,FAILED");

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
    // The header and the body as far as this text holds them; what an earlier
    // block gave is in the result. Nothing is copied before the frame is
    // complete or waits, so that a block full of frame starts that come to
    // nothing costs its length.
    QByteArrayView head;
    qsizetype bodyAt = -1;
    qsizetype offset = 0;
    if (stage == Header) {
        if (!header(text, state, result, head))
            return;
        offset = head.size();
    }
    if (stage == Header || stage == Body) {
        qsizetype const size = qsizetype(qMax(0LL, result.bodySize()));
        if (text.size() - offset < size) {
            if (!head.isEmpty())
                result.setHeader(head.toByteArray());
            state.setWait(Body, id(), text.sliced(offset).toByteArray());
            return;
        }
        bodyAt = offset;
        offset += size;
    }
    sum(text, state, result, head, bodyAt, offset);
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

qsizetype ANS::givenUpAt(int stage, QByteArrayView pending, QByteArrayView block, bool ownStar) const
{
    // Only a header still waiting is given up: the body is taken by the
    // length the header declares whatever it holds, and the checksum stage
    // ends the frame at a "$" itself.
    if (stage != Header || ownStar)
        return -1;
    qsizetype const dollar = block.indexOf('$');
    if (dollar < 0)
        return -1;
    // A "$" after the header's end (its CR LF, or a "*" before it) in the
    // same block is the body's or the checksum stage's.
    QByteArrayView const before = block.first(dollar);
    bool const ended = before.contains('*') || before.contains(utils::View::crlf)
        || (pending.endsWith('\r') && block.startsWith('\n'));
    return ended ? -1 : dollar;
}

QByteArrayList ANS::held(int stage, IResult const& result) const
{
    switch (stage) {
    case Body:
        return {result.header()};
    case Sum:
        return {result.header(), result.body()};
    default:
        return {};
    }
}

qsizetype ANS::awaited(int stage, QByteArrayView pending, IResult const& result) const
{
    if (stage != Body)
        return -1;
    return qMax<qsizetype>(0, qsizetype(result.bodySize()) - pending.size());
}

bool ANS::header(QByteArrayView text, IState& state, IResult& result, QByteArrayView& head)
{
    qsizetype const crlf = index().crlf(text);
    if (crlf < 0) {
        keep(Header, text, state, result);
        return false;
    }
    qsizetype end = crlf + 2;
    qsizetype const star = index().star(text);
    if (star >= 0 && star < end)
        end = star;
    head = text.first(end);

    // The header's parts, empty ones dropped: at least 3, the last one the
    // body length.
    if (!threeParts(head)) {
        QString line;
        QDebug(&line) << "Razero answer header too short:" << clip(head);
        reject(line, state, result);
        return false;
    }
    long long const size = bodyLength(head);
    if (size > maxPending) {
        // Named for the status line by the command it answers: the header
        // without its identifier and its length.
        QByteArray what = head.toByteArray().trimmed();
        what.truncate(what.lastIndexOf(','));
        setTooLong(what.mid(what.indexOf(',') + 1));
    }
    if (size < 0 || size > maxPending) {
        QString line;
        QDebug(&line) << "Razero answer body length out of range:" << clip(head);
        reject(line, state, result);
        return false;
    }
    result.setBodySize(size);
    return true;
}

bool ANS::threeParts(QByteArrayView head)
{
    int parts = 0;
    qsizetype at = 0;
    while (at < head.size() && parts < 3) {
        if (head[at] == ',') {
            ++at;
            continue;
        }
        ++parts;
        qsizetype const comma = head.indexOf(',', at);
        at = comma < 0 ? head.size() : comma;
    }
    return parts >= 3;
}

long long ANS::bodyLength(QByteArrayView head)
{
    // Frame starts in one block often share a header end: its last part is
    // read once.
    char const* const end = head.data() + head.size();
    if (end == m_lengthOf)
        return m_length;
    qsizetype last = head.size();
    while (last > 0 && head[last - 1] == ',')
        --last;
    QByteArrayView const rest = head.first(last);
    QByteArrayView const part = rest.sliced(rest.lastIndexOf(',') + 1);
    bool read = false;
    long long size = part.toInt(&read);
    if (!read)
        size = 0;
    m_lengthOf = end;
    m_length = size;
    return size;
}

void ANS::forgetText()
{
    Message::forgetText();
    m_lengthOf = nullptr;
}

void ANS::sum(QByteArrayView text, IState& state, IResult& result, QByteArrayView head, qsizetype bodyAt,
              qsizetype offset)
{
    QByteArrayView const rest = text.sliced(offset);
    qsizetype const size = qsizetype(qMax(0LL, result.bodySize()));
    QByteArrayView const body = bodyAt >= 0 ? text.sliced(bodyAt, size) : result.body_view();
    QByteArrayView const header = head.isEmpty() ? result.header_view() : head;
    qsizetype const star = index().star(rest);
    // A frame that starts before the checksum is read ends this one: its
    // body came short and ran into what follows, or its checksum was lost.
    // Reading goes on from that frame's start.
    qsizetype const next = index().dollar(rest);
    if (next >= 0 && (star < 0 || next <= star + 2)) {
        if (!firstDropOfText()) {
            reject({}, state, result);
            return;
        }
        QString line;
        QDebug(&line) << "Razero answer without its checksum:" << clip(header) << clip(body);
        reject(line, state, result);
        return;
    }
    if (star < 0 || rest.size() - star - 1 < 2) {
        if (rest.size() > maxPending) {
            keep(Sum, rest, state, result);
            return;
        }
        if (!head.isEmpty())
            result.setHeader(head.toByteArray());
        if (bodyAt >= 0)
            result.setBody(body.toByteArray());
        state.setWait(Sum, id(), rest.toByteArray());
        return;
    }
    QByteArrayView const chars = rest.sliced(star + 1, 2);
    quint8 calc = 0;
    if (!result.prefix_view().isEmpty())
        calc = checksum(result.prefix_view()) ^ quint8('$');
    // The header and the body read from this text lie side by side in it.
    if (!head.isEmpty())
        calc ^= index().xorOf(text, offset);
    else if (bodyAt >= 0)
        calc ^= checksum(result.header_view()) ^ index().xorOf(text.sliced(bodyAt), size);
    else
        calc ^= checksum(result.header_view()) ^ checksum(result.body_view());
    if ((received(chars) & 0xFF) != calc) {
        QString line;
        QDebug debug(&line);
        debug << clip(header) << clip(body) << "curSum:" << chars << "calcSum:";
        debug.noquote() << QByteArray::number(calc, 16);
        reject(line, state, result);
        return;
    }
    if (!head.isEmpty())
        result.setHeader(head.toByteArray());
    if (bodyAt >= 0)
        result.setBody(body.toByteArray());
    if (result.body_view().isEmpty() && (result.header_view() == ok || result.header_view() == failed)) {
        result.setBody(result.header());
        result.setBodySize(result.header_view().size());
    }
    setEnd(offset + star + 3);
    state.setComplete();
}

} // namespace razero::protocol::parser::message
