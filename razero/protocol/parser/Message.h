#pragma once

#include "receiver/protocol/parser/IMessage.h"

#include <QByteArrayView>
#include <QtGlobal>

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

protected:
    void setEnd(qsizetype value) { m_end = value; }

    // XOR of all bytes.
    static quint8 checksum(QByteArrayView text);
    // Two checksum characters as a hexadecimal number; 0 when they do not
    // read as one.
    static uint received(QByteArrayView chars);

private:
    qsizetype m_end = 0;
};

} // namespace razero::protocol::parser
