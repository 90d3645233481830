#pragma once

#include "razero/protocol/parser/BodyWatch.h"
#include "razero/protocol/parser/Messages.h"
#include "receiver/protocol/IParser.h"
#include "receiver/protocol/parser/Result.h"
#include "receiver/protocol/parser/State.h"

#include <QByteArrayView>

#include <functional>
#include <optional>

namespace razero::protocol {

// The offset of a "$" in block that comes before every "*" of it, or -1. A
// message still incomplete before its "*" is abandoned at such a "$"; so is
// an answer whose header is, where the "$" comes before the header's end.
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
    // Frames that came and could not be read (a checksum that does not
    // match, a frame cut short), so far.
    quint64 unread() const { return m_messages.unread(); }
    // The answer whose body is awaited by the length it declared passed, in
    // what came of it, the end of a frame after the body's first line, and
    // no frame began since: it ended there, its length came damaged.
    bool awaitsPastItsEnd() const { return m_watching && m_watch.ended(); }

private:
    void read(QByteArray const& block);
    void resume(QByteArray const& block);
    // Once handler has read a text: a body it now awaits by its declared
    // length is watched, and given up when what came already holds a whole
    // frame after its first line.
    void watchBody(parser::Message& handler);
    // The pending text followed by block; the wait record is left empty.
    QByteArray append(QByteArray const& block);
    // Offset of the "$" from which a frame start without its "," is kept.
    static qsizetype lastFrameStart(QByteArrayView text);
    // Waits for the "," of a frame start, or drops one that grew too long.
    void keepStart(QByteArray text);
    // Searches text for a frame from `from` on and hands it to its handler;
    // m_text starts at base in text.
    void scan(QByteArrayView text, qsizetype base, qsizetype from);
    // Where reading goes on once handler has read a frame whose text (from
    // its identifier) starts at textAt in m_text, and its "$" at dollarAt
    // (-1: before m_text).
    void handled(parser::Message& handler, qsizetype textAt, qsizetype dollarAt);
    void tooLong(QByteArray const& what) const;

    parser::Messages m_messages;
    receiver::protocol::parser::State m_state;
    receiver::protocol::parser::Result m_result;
    // The text being read: the current block, or the text of a frame
    // rejected after it waited over blocks, from its identifier up to the
    // block that ended it, which is read after it.
    QByteArray m_text;
    std::optional<QByteArray> m_after;
    // Where the next search starts in the text, and whether it holds nothing
    // more.
    qsizetype m_pos = 0;
    bool m_blockDone = true;
    // Whether the pending text of a waiting frame holds a "*".
    bool m_pendingStar = false;
    // How much of the text of the frame being read (from its identifier)
    // lies in a text read again: rejected after it waited, only what follows
    // is read again, so that no bytes are read more than twice.
    qsizetype m_readTwice = 0;
    // The body awaited by its declared length, while one is.
    parser::BodyWatch m_watch;
    bool m_watching = false;
    TooLong const m_tooLong;
};

} // namespace razero::protocol
