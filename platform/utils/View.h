#pragma once

#include <QByteArrayView>
#include <QList>

#include <cstdint>

namespace utils {

// Splitting of byte texts into views on the same bytes (no copies), and the
// XOR of their bytes that NMEA sentences and the receiver's frames carry as
// their checksum.
class View
{
public:
    static constexpr QByteArrayView crlf{"\r\n", 2};

    static std::uint8_t xorSum(QByteArrayView text);
    // The value of a hexadecimal digit of either case, as a checksum is
    // written after its "*"; -1 for any other byte.
    static constexpr int hexDigit(char c)
    {
        return c >= '0' && c <= '9' ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    }

    static QList<QByteArrayView> split(QByteArrayView text, QByteArrayView sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
    static QList<QByteArrayView> split(QByteArrayView text, char sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
};

} // namespace utils
