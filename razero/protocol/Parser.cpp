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

void Parser::process(QByteArray const& block)
{
    if (finished()) {
        // A new block: the previous one was read to its end or left a frame
        // pending.
        m_pos = 0;
        m_blockDone = false;
    }
    if (m_state.wait())
        resume(block);
    else
        scan(block, 0, m_pos);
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
    if ((stage == Header || stage == Body) && !wait.data().contains('*')) {
        qsizetype const dollar = invalidBeginSignInWaitedBody(block);
        if (dollar >= 0) {
            m_result.clear();
            m_state.setIdle();
            scan(block, 0, dollar);
            return;
        }
    }
    // Take the pending text out of the record so that appending does not copy it.
    QByteArray text = wait.data();
    wait.setData({});
    text.append(block);
    qsizetype const base = text.size() - block.size();
    if (stage == Start) {
        scan(text, base, 0);
        return;
    }
    parser::Message* const handler = m_messages.message(wait.name());
    if (!handler) {
        m_result.clear();
        m_state.setIdle();
        scan(block, 0, 0);
        return;
    }
    handler->process(text, m_state, m_result);
    handled(*handler, -base, -1);
}

void Parser::scan(QByteArrayView text, qsizetype base, qsizetype from)
{
    qsizetype const dollar = text.indexOf('$', from);
    if (dollar < 0) {
        m_state.setIdle();
        m_blockDone = true;
        return;
    }
    qsizetype const comma = text.indexOf(',', dollar + 1);
    if (comma < 0) {
        m_state.setWait(Start, {}, text.sliced(dollar).toByteArray());
        if (m_state.waitData().data().size() > parser::Message::maxPending) {
            qDebug() << "Razero frame start dropped: more than" << parser::Message::maxPending
                     << "bytes without a field";
            m_state.setIdle();
            m_pos = qMax<qsizetype>(0, dollar - base + 1);
        }
        return;
    }
    m_state.setIdle();
    qsizetype const last = text.lastIndexOf('$', comma);
    QByteArrayView const identifier = text.sliced(last + 1, comma - last - 1);
    m_result.clear();
    if (last > dollar) {
        qsizetype const previous = text.lastIndexOf('$', last - 1);
        QByteArrayView const candidate = text.sliced(previous + 1, last - previous - 1);
        if (receiver::protocol::Command::valid(candidate))
            m_result.setPrefix(candidate.toByteArray());
    }
    parser::Message* const handler = m_messages.message(identifier);
    if (!handler) {
        // Not a Razero frame: go on after its identifier.
        m_result.clear();
        m_pos = qMax<qsizetype>(0, last + 1 - base);
        return;
    }
    handler->process(text.sliced(last + 1), m_state, m_result);
    handled(*handler, last + 1 - base, dollar - base);
}

void Parser::handled(parser::Message const& handler, qsizetype textInBlock, qsizetype dollarInBlock)
{
    if (m_state.complete()) {
        m_pos = qMax<qsizetype>(0, textInBlock + handler.end());
        return;
    }
    if (m_state.wait()) {
        if (m_state.waitData().data().size() <= parser::Message::maxPending)
            return;
        qDebug() << "Razero frame dropped: more than" << parser::Message::maxPending
                 << "bytes kept waiting for" << m_state.waitData().name();
        m_result.clear();
        m_state.setIdle();
        m_pos = dollarInBlock >= 0 ? dollarInBlock + 1 : 0;
        return;
    }
    // Rejected: go on after the identifier.
    m_pos = qMax<qsizetype>(0, textInBlock);
}

} // namespace razero::protocol
