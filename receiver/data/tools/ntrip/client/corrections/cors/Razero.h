#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace receiver::data::tools::ntrip::client::corrections::cors {

// The frame a Razero receiver takes corrections in: "$SCOR,", the data
// length (2 bytes, high first), the data, the check value (2 bytes, high
// first), CR LF.
class Razero
{
public:
    static constexpr qsizetype maxData = 1024;

    // The frame of 1 to maxData bytes; nothing for an empty or longer block.
    static std::optional<QByteArray> command(QByteArrayView data);
    // Not a cyclic check despite its name: the sum modulo 65536 of the bytes
    // taken as 16-bit words, high byte first; an odd last byte is the high
    // byte of a last word.
    static quint16 crc16(QByteArrayView bytes);
};

} // namespace receiver::data::tools::ntrip::client::corrections::cors
