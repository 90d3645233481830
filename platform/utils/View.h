#pragma once

#include <QByteArrayView>
#include <QList>

namespace utils {

// Splitting of byte texts into views on the same bytes (no copies).
class View
{
public:
    static constexpr QByteArrayView crlf{"\r\n", 2};

    static QList<QByteArrayView> split(QByteArrayView text, QByteArrayView sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
    static QList<QByteArrayView> split(QByteArrayView text, char sep,
                                       Qt::SplitBehavior behavior = Qt::KeepEmptyParts);
};

} // namespace utils
