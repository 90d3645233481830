#include "model/Utf8Stream.h"

namespace model {

namespace {

bool continuation(char byte)
{
    return (quint8(byte) & 0xC0) == 0x80;
}

// The length of the sequence a lead byte begins; 1 for a byte that begins
// none (ASCII, a continuation byte, a byte never valid in UTF-8).
qsizetype sequenceLength(char byte)
{
    quint8 const b = quint8(byte);
    if (b >= 0xC2 && b <= 0xDF)
        return 2;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    return 1;
}

} // namespace

QString Utf8Stream::decode(QByteArrayView block)
{
    QByteArray text = m_tail;
    m_tail.clear();
    text.append(block.data(), block.size());
    qsizetype const end = unfinished(text);
    m_tail = text.sliced(end);
    return QString::fromUtf8(QByteArrayView(text).first(end));
}

qsizetype Utf8Stream::unfinished(QByteArrayView text)
{
    // A sequence is at most 4 bytes long: its lead is among the last 3.
    for (qsizetype i = text.size() - 1; i >= 0 && i >= text.size() - 3; --i) {
        if (continuation(text[i]))
            continue;
        return sequenceLength(text[i]) > text.size() - i ? i : text.size();
    }
    return text.size();
}

} // namespace model
