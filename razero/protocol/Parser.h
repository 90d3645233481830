#pragma once

#include "razero/protocol/parser/Messages.h"
#include "receiver/protocol/IParser.h"
#include "receiver/protocol/parser/Result.h"
#include "receiver/protocol/parser/State.h"

#include <QByteArrayView>

#include <functional>

namespace razero::protocol {

// The offset of a "$" in block that comes before every "*" of it, or -1. A
// frame whose header or body is still incomplete is abandoned at such a "$".
qsizetype invalidBeginSignInWaitedBody(QByteArrayView block);

// Picks the Razero frames (answers and messages) out of raw blocks in any
// split, checks their checksums and hands back one frame per process() call.
// Everything else in the stream, NMEA sentences included, is skipped.
class Parser : public receiver::protocol::IParser
{
public:
    // Hears of every frame dropped for its length: what it answers (or its
    // identifier when that is not known yet).
    using TooLong = std::function<void(QByteArray const& what)>;

    Parser() = default;
    explicit Parser(TooLong tooLong);

    void process(QByteArray const& block) override;
    bool finished() const override;
    receiver::protocol::parser::IState& state() override;
    receiver::protocol::parser::IResult& result() override;

private:
    void resume(QByteArray const& block);
    // The pending text followed by block; the wait record is left empty.
    QByteArray append(QByteArray const& block);
    // Offset of the "$" from which a frame start without its "," is kept.
    static qsizetype lastFrameStart(QByteArrayView text);
    // Waits for the "," of a frame start, or drops one that grew too long.
    void keepStart(QByteArray text);
    void scan(QByteArrayView text, qsizetype base, qsizetype from);
    void handled(parser::Message& handler, qsizetype textInBlock, qsizetype dollarInBlock);
    void tooLong(QByteArray const& what) const;

    parser::Messages m_messages;
    receiver::protocol::parser::State m_state;
    receiver::protocol::parser::Result m_result;
    // Where the next search starts in the current block, and whether the
    // current block holds nothing more.
    qsizetype m_pos = 0;
    bool m_blockDone = true;
    // Whether the pending text of a waiting frame holds a "*".
    bool m_pendingStar = false;
    TooLong const m_tooLong;
};

} // namespace razero::protocol
