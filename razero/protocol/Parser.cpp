#include "razero/protocol/Parser.h"

#include "receiver/protocol/Command.h"

#include <QDebug>

#include <cstring>
#include <utility>

namespace razero::protocol {

using receiver::protocol::parser::IResult;
using receiver::protocol::parser::IState;

namespace {

// The wait block of a frame start without its ","; the handlers name theirs.
enum Stage { Start = 0 };

// The offset of the first c in text from `from` on, or -1. Looked for in
// place: the stream holds a "$" and a "," for every sentence.
qsizetype find(QByteArrayView text, char c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    auto const* const at = static_cast<char const*>(std::memchr(text.data() + from, c, text.size() - from));
    return at ? at - text.data() : -1;
}

} // namespace

qsizetype invalidBeginSignInWaitedBody(QByteArrayView block)
{
    qsizetype const dollar = block.indexOf('$');
    if (dollar < 0)
        return -1;
    qsizetype const star = block.indexOf('*');
    return star < 0 || dollar < star ? dollar : -1;
}

Parser::Parser(TooLong tooLong)
    : m_tooLong(std::move(tooLong))
{
}

void Parser::tooLong(QByteArray const& what) const
{
    if (m_tooLong)
        m_tooLong(what);
}

void Parser::process(QByteArray const& block)
{
    read(block);
    // What a body showed holds while it is awaited.
    if (!m_state.wait() || m_state.waitData().block() == Start)
        m_watching = false;
}

void Parser::read(QByteArray const& block)
{
    if (m_state.wait() || m_blockDone) {
        // The text read so far was read to its end or left a frame pending:
        // a new block, or the block whose frame was read again before it.
        QByteArray const next = m_after ? *std::exchange(m_after, std::nullopt) : block;
        m_text = next;
        m_pos = 0;
        m_blockDone = false;
        m_messages.forgetText();
        if (m_state.wait()) {
            resume(next);
            // The text read there (the kept text with the block) is gone.
            m_messages.forgetText();
            return;
        }
    }
    scan(m_text, 0, m_pos);
}

bool Parser::finished() const
{
    return (m_state.wait() || m_blockDone) && !m_after;
}

IState& Parser::state()
{
    return m_state;
}

IResult& Parser::result()
{
    return m_result;
}

void Parser::resume(QByteArray const& block)
{
    auto& wait = m_state.waitData();
    int const stage = wait.block();
    if (stage == Start) {
        if (!block.contains(',')) {
            // Still no field: keep waiting with the frame start that counts.
            QByteArray text = append(block);
            if (block.contains('$'))
                text = text.sliced(lastFrameStart(text));
            keepStart(std::move(text));
            return;
        }
        QByteArray const text = append(block);
        scan(text, text.size() - block.size(), 0);
        return;
    }
    parser::Message* const handler = m_messages.message(wait.nameView());
    if (!handler) {
        m_result.clear();
        m_state.setIdle();
        scan(block, 0, 0);
        return;
    }
    // A part of a frame whose length is not declared (a header, a message)
    // is given up at a new frame's "$", unless the pending text already
    // holds its own "*" (a confirmation split between its checksum and the
    // CR LF that ends its header). A "*" in the text of a rejected frame
    // read again is as likely the rejected frame's.
    bool const ownStar = m_pendingStar && m_readTwice == 0;
    if (qsizetype const dollar = handler->givenUpAt(stage, wait.dataView(), block, ownStar); dollar >= 0) {
        // What followed its identifier may hold the start of the frame that
        // begins at that "$" (a "$" and a command id before it): it is read
        // again before the block, unless it was read again already.
        QByteArray const waited = handler->held(stage, m_result).join() + wait.data();
        m_result.clear();
        m_state.setIdle();
        if (m_readTwice < waited.size() && waited.indexOf('$', m_readTwice) >= 0) {
            m_text = waited.sliced(m_readTwice);
            m_after = block;
            handled(*handler, 0, -1);
            return;
        }
        scan(block, 0, dollar);
        return;
    }
    // A body awaited by its length that already holds a whole frame after
    // its first line is given up: its length came damaged upward, and what
    // followed its header is read again as a rejected frame's is.
    qsizetype const awaited = handler->awaited(stage, wait.dataView(), m_result);
    bool const overrun = awaited >= 0 && m_watching && m_watch.read(QByteArrayView(block).first(qMin(block.size(), awaited)));
    if (!overrun && handler->needsMore(stage, wait.dataView(), block, m_result)) {
        if (wait.dataView().size() + block.size() > parser::Message::maxPending) {
            qDebug() << "Razero frame dropped: more than" << parser::Message::maxPending
                     << "bytes kept waiting for" << wait.name();
            tooLong(wait.name());
            m_result.clear();
            m_state.setIdle();
            m_pos = 0;
            return;
        }
        m_pendingStar = m_pendingStar || block.contains('*');
        wait.appendData(block);
        return;
    }
    QByteArray const text = append(block);
    QByteArrayList const held = handler->held(stage, m_result);
    if (overrun) {
        handler->overrun(m_state, m_result);
    } else {
        handler->process(text, m_state, m_result);
        watchBody(*handler);
    }
    if (m_state.error()) {
        // Rejected: the next frame may start anywhere after its identifier,
        // in the blocks it waited over as well (a body taken by its length
        // runs into the next frame when a byte of it was lost), as it may in
        // a frame rejected within one block. Its text up to this block is
        // read again as a block of its own, then this block; what of it was
        // read again already is not, so that no byte is read more than twice.
        QByteArray const waited = held.join() + text.first(text.size() - block.size());
        if (m_readTwice < waited.size()) {
            m_text = waited.sliced(m_readTwice);
            m_after = block;
            handled(*handler, 0, -1);
            return;
        }
    }
    qsizetype const kept = text.size() - block.size();
    if (m_state.complete() && handler->end() < kept) {
        // It ended in the kept text (a confirmation whose line end was lost
        // waited for one): what followed it there is read again before the
        // block.
        m_text = text.sliced(handler->end(), kept - handler->end());
        m_after = block;
        handled(*handler, -handler->end(), -1);
        return;
    }
    handled(*handler, -kept, -1);
}

void Parser::watchBody(parser::Message& handler)
{
    m_watching = m_state.wait()
        && handler.awaited(m_state.waitData().block(), m_state.waitData().dataView(), m_result) >= 0;
    if (!m_watching)
        return;
    m_watch.start();
    if (m_watch.read(m_state.waitData().dataView())) {
        m_watching = false;
        handler.overrun(m_state, m_result);
    }
}

QByteArray Parser::append(QByteArray const& block)
{
    // Take the pending text out of the record so that appending does not copy it.
    auto& wait = m_state.waitData();
    QByteArray text = wait.data();
    wait.setData({});
    text.append(block);
    return text;
}

qsizetype Parser::lastFrameStart(QByteArrayView text)
{
    // Only the last "$" (the identifier's) and the one before it (a prefix's)
    // decide what a frame start becomes once its "," arrives.
    qsizetype const last = text.lastIndexOf('$');
    if (last <= 0)
        return qMax<qsizetype>(0, last);
    qsizetype const previous = text.lastIndexOf('$', last - 1);
    return previous >= 0 ? previous : last;
}

void Parser::keepStart(QByteArray text)
{
    if (text.size() > parser::Message::maxPending) {
        qsizetype const last = text.lastIndexOf('$');
        if (last > 0 && text.size() - last <= parser::Message::maxPending) {
            text = text.sliced(last);
        } else {
            // No "," anywhere after it: nothing in this block can still make a frame.
            qDebug() << "Razero frame start dropped: more than" << parser::Message::maxPending
                     << "bytes without a field";
            m_state.setIdle();
            m_blockDone = true;
            return;
        }
    }
    m_state.setWait(Start, {}, text);
}

void Parser::scan(QByteArrayView text, qsizetype base, qsizetype from)
{
    for (;;) {
        qsizetype const dollar = find(text, '$', from);
        if (dollar < 0) {
            m_state.setIdle();
            m_blockDone = true;
            return;
        }
        qsizetype const comma = find(text, ',', dollar + 1);
        if (comma < 0) {
            QByteArrayView const rest = text.sliced(dollar);
            keepStart(rest.sliced(lastFrameStart(rest)).toByteArray());
            return;
        }
        m_state.setIdle();
        // The identifier's "$": the last before the ",", the one at `dollar`
        // if no other.
        qsizetype last = comma - 1;
        while (text[last] != '$')
            --last;
        QByteArrayView const identifier = text.sliced(last + 1, comma - last - 1);
        parser::Message* const handler = m_messages.message(identifier);
        if (!handler) {
            // Not a Razero frame (an NMEA sentence, say): go on after its
            // identifier without building anything for it.
            from = comma;
            continue;
        }
        m_result.clear();
        if (last > dollar) {
            qsizetype const previous = text.lastIndexOf('$', last - 1);
            QByteArrayView const candidate = text.sliced(previous + 1, last - previous - 1);
            if (receiver::protocol::Command::valid(candidate))
                m_result.setPrefix(candidate.toByteArray());
        }
        m_readTwice = m_after ? text.size() - (last + 1) : 0;
        handler->process(text.sliced(last + 1), m_state, m_result);
        watchBody(*handler);
        handled(*handler, last + 1 - base, dollar - base);
        return;
    }
}

void Parser::handled(parser::Message& handler, qsizetype textAt, qsizetype dollarAt)
{
    if (QByteArray const what = handler.takeTooLong(); !what.isEmpty())
        tooLong(what);
    if (m_state.complete()) {
        m_pos = qMax<qsizetype>(0, textAt + handler.end());
        return;
    }
    if (m_state.wait()) {
        QByteArrayView const pending = m_state.waitData().dataView();
        if (pending.size() <= parser::Message::maxPending) {
            m_pendingStar = pending.contains('*');
            return;
        }
        qDebug() << "Razero frame dropped: more than" << parser::Message::maxPending
                 << "bytes kept waiting for" << m_state.waitData().name();
        tooLong(m_state.waitData().name());
        m_result.clear();
        m_state.setIdle();
        m_pos = dollarAt >= 0 ? dollarAt + 1 : 0;
        return;
    }
    // Rejected: go on after the identifier.
    m_pos = qMax<qsizetype>(0, textAt);
}

} // namespace razero::protocol
