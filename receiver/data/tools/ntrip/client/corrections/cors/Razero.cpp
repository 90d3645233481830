/*
 * Builds the binary frame around one block of correction data, with the length and check value
 * written by appendWord() as high byte, then low byte.
 */
#include "receiver/data/tools/ntrip/client/corrections/cors/Razero.h"

namespace receiver::data::tools::ntrip::client::corrections::cors {

namespace {

void appendWord(QByteArray& to, quint16 word)
{
    to.append(char(word >> 8));
    to.append(char(word & 0xff));
}

} // namespace

std::optional<QByteArray> Razero::command(QByteArrayView data)
{
    if (data.isEmpty() || data.size() > maxData)
        return std::nullopt;
    QByteArray frame;
    // The 12 extra bytes are 6 for "$SCOR,", 2 for the length, 2 for the check and 2 for CR LF.
    frame.reserve(data.size() + 12);
    frame.append("$SCOR,");
    appendWord(frame, quint16(data.size()));
    frame.append(data);
    // The check covers the length and the data.
    appendWord(frame, crc16(QByteArrayView(frame).sliced(6)));
    frame.append("\r\n");
    return frame;
}

quint16 Razero::crc16(QByteArrayView bytes)
{
    quint16 sum = 0;
    for (qsizetype i = 0; i < bytes.size(); i += 2) {
        quint16 const high = quint8(bytes[i]);
        // The bytes 01 02 03 add up as 0x0102 + 0x0300 = 0x0402.
        quint16 const low = i + 1 < bytes.size() ? quint8(bytes[i + 1]) : 0;
        sum = quint16(sum + ((high << 8) | low));
    }
    return sum;
}

} // namespace receiver::data::tools::ntrip::client::corrections::cors
