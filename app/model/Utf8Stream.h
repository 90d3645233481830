#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace model {

// Decodes a byte stream that arrives in blocks as UTF-8. A character split
// between blocks comes whole with the block that ends it; a malformed
// sequence becomes U+FFFD and every byte after it is decoded, wherever the
// blocks split. (A decoder that keeps its own state across blocks loses the
// first byte of a block when the one before ended inside a malformed
// sequence.) So the unfinished tail of a block is kept here, and only
// complete text is decoded.
class Utf8Stream
{
public:
    // The text of block, with the tail kept from the block before; empty
    // while block only begins a character.
    QString decode(QByteArrayView block);
    // Drops a kept tail: the next block starts a new stream.
    void reset() { m_tail.clear(); }

private:
    // The offset of the character that text ends inside of, or text's size.
    static qsizetype unfinished(QByteArrayView text);

    QByteArray m_tail;
};

} // namespace model
