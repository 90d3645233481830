#include "razero/protocol/Parser.h"

#include "receiver/protocol/Command.h"

#include <QDebug>

#include <utility>

namespace razero::protocol {

using receiver::protocol::parser::IResult;
using receiver::protocol::parser::IState;

namespace {

enum Stage { Start = 0, Header = 1, Body = 2, Sum = 3 };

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
    if (finished()) {
        // A new block: the previous one was read to its end or left a frame
        // pending.
        m_pos = 0;
        m_blockDone = false;
        m_messages.forgetText();
    }
    if (m_state.wait()) {
        resume(block);
        // The text read there (the kept text with the block) is gone.
        m_messages.forgetText();
    } else {
        scan(block, 0, m_pos);
    }
}

bool Parser::finished() const
{
    return m_state.wait() || m_blockDone;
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
    // A header or body still incomplete is given up at a new frame's "$",
    // unless the pending text already holds its own "*" (a confirmation split
    // between its checksum and the CR LF that ends its header).
    if ((stage == Header || stage == Body) && !m_pendingStar) {
        qsizetype const dollar = invalidBeginSignInWaitedBody(block);
        if (dollar >= 0) {
            m_result.clear();
            m_state.setIdle();
            scan(block, 0, dollar);
            return;
        }
    }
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
    if (handler->needsMore(stage, wait.dataView(), block, m_result)) {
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
    handler->process(text, m_state, m_result);
    handled(*handler, block.size() - text.size(), -1);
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
        qsizetype const dollar = text.indexOf('$', from);
        if (dollar < 0) {
            m_state.setIdle();
            m_blockDone = true;
            return;
        }
        qsizetype const comma = text.indexOf(',', dollar + 1);
        if (comma < 0) {
            QByteArrayView const rest = text.sliced(dollar);
            keepStart(rest.sliced(lastFrameStart(rest)).toByteArray());
            return;
        }
        m_state.setIdle();
        qsizetype const last = text.lastIndexOf('$', comma);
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
        handler->process(text.sliced(last + 1), m_state, m_result);
        handled(*handler, last + 1 - base, dollar - base);
        return;
    }
}

void Parser::handled(parser::Message& handler, qsizetype textInBlock, qsizetype dollarInBlock)
{
    if (QByteArray const what = handler.takeTooLong(); !what.isEmpty())
        tooLong(what);
    if (m_state.complete()) {
        m_pos = qMax<qsizetype>(0, textInBlock + handler.end());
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
        m_pos = dollarInBlock >= 0 ? dollarInBlock + 1 : 0;
        return;
    }
    // Rejected: go on after the identifier.
    m_pos = qMax<qsizetype>(0, textInBlock);
}

} // namespace razero::protocol
