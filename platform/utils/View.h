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

    static QList<QByteArrayView> split(QByteArrayView text, QByteArrayView sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
    static QList<QByteArrayView> split(QByteArrayView text, char sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
};

} // namespace utils
