#pragma once

#include "razero/protocol/parser/TextIndex.h"
#include "receiver/protocol/parser/IMessage.h"
#include "receiver/protocol/parser/IResult.h"
#include "receiver/protocol/parser/IState.h"

#include <QByteArrayList>
#include <QByteArrayView>
#include <QtGlobal>

#include <utility>

namespace razero::protocol::parser {

// A handler of one Razero frame kind. process() starts at the identifier when
// the state is not waiting; when it waits, the text is the pending text of
// the stage named in the wait record followed by the new block.
class Message : public receiver::protocol::parser::IMessage
{
public:
    // The most text a parser keeps while a frame is incomplete; no frame may
    // be longer.
    static constexpr qsizetype maxPending = 64 * 1024;

    // The offset just past the checksum of the frame that the last process()
    // completed, in the text that call was given.
    qsizetype end() const { return m_end; }

    // What the last process() refused because its stated length is beyond
    // maxPending (its header without the length); empty when nothing was.
    // Taking it empties it.
    QByteArray takeTooLong() { return std::exchange(m_tooLong, {}); }
    // Frames of its kind that came and could not be read (a byte lost or
    // changed on the way), so far.
    quint64 unread() const { return m_unread; }

    // Whether a frame waiting in stage with the pending text stays incomplete
    // once block is appended to it. The parser then only appends the block,
    // so a frame spread over many blocks is not rescanned from its start.
    virtual bool needsMore(int stage, QByteArrayView pending, QByteArrayView block,
                           receiver::protocol::parser::IResult const& result) const = 0;
    // The offset of the "$" in block at which a frame waiting in stage with
    // the pending text is given up for the frame that starts there, or -1.
    // Only a part whose length is not declared is given up so; ownStar: the
    // pending text holds a "*" of the frame's own.
    virtual qsizetype givenUpAt(int stage, QByteArrayView pending, QByteArrayView block, bool ownStar) const = 0;
    // The text of a frame waiting in stage from its identifier up to its
    // pending text, as the result holds it: in pieces, so that nothing is
    // copied unless the frame is read again.
    virtual QByteArrayList held(int stage, receiver::protocol::parser::IResult const& result) const = 0;
    // How many more bytes a frame waiting in stage with the pending text
    // takes whatever they hold, by the length it declared; -1 for a stage
    // that takes none so.
    virtual qsizetype awaited(int /*stage*/, QByteArrayView /*pending*/,
                              receiver::protocol::parser::IResult const& /*result*/) const
    {
        return -1;
    }
    // Drops a frame waiting for the length it declared whose bytes so far
    // hold a whole frame after its body's first line: its length came
    // damaged, and it ended before.
    void overrun(receiver::protocol::parser::IState& state, receiver::protocol::parser::IResult& result);

    // The next process() is given another text: what was learnt about the
    // text of the calls before is dropped.
    virtual void forgetText()
    {
        m_index.forget();
        m_dropped = false;
    }

protected:
    TextIndex& index() { return m_index; }

    // Waits in stage with pending, unless pending alone is more than a frame
    // may keep: the frame is dropped then, without copying it.
    void keep(int stage, QByteArrayView pending, receiver::protocol::parser::IState& state,
              receiver::protocol::parser::IResult& result);
    // Whether a frame dropped now is the first of its text to be dropped for
    // its length or for a frame start inside it: only that one writes a debug
    // line, so that a block full of frame starts is one fault, not one line
    // each.
    bool firstDropOfText() { return !std::exchange(m_dropped, true); }
    // The start of text as a debug line quotes it: a frame's lines stay short
    // however long its text.
    static QByteArrayView clip(QByteArrayView text);

    // Drops a frame that came and cannot be read, with the debug line, if any.
    void reject(QString const& line, receiver::protocol::parser::IState& state,
                receiver::protocol::parser::IResult& result);
    void setEnd(qsizetype value) { m_end = value; }
    void setTooLong(QByteArray what) { m_tooLong = std::move(what); }

    // XOR of all bytes.
    static quint8 checksum(QByteArrayView text);
    // Two checksum characters as a hexadecimal number; 0 when they do not
    // read as one.
    static uint received(QByteArrayView chars);
    // Whether a checksum stage that waits with pending is still short of the
    // two characters after its "*" once block is appended, and no frame
    // starts in block.
    static bool sumNeedsMore(QByteArrayView pending, QByteArrayView block);

private:
    qsizetype m_end = 0;
    TextIndex m_index;
    bool m_dropped = false;
    QByteArray m_tooLong;
    quint64 m_unread = 0;
};

} // namespace razero::protocol::parser
