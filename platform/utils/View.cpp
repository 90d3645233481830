/*
 * Computes a byte-wise XOR and cuts texts at a separator. The one-character split wraps its
 * separator in a view and calls the general one; the parts point into the caller's bytes, which
 * must outlive them.
 */
#include "utils/View.h"

#include <cstring>

namespace utils {

std::uint8_t View::xorSum(QByteArrayView text)
{
    // Eight bytes at a time, folded at the end: the sum of a long answer is
    // taken in one pass at memory speed.
    char const* at = text.data();
    qsizetype left = text.size();
    std::uint64_t words = 0;
    for (; left >= 8; at += 8, left -= 8) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        words ^= word;
    }
    // Each shift folds the upper half onto the lower, from 64 bits down to 8, so the low byte ends
    // as the XOR of all eight bytes, whatever the machine's byte order.
    words ^= words >> 32;
    words ^= words >> 16;
    words ^= words >> 8;
    auto sum = static_cast<std::uint8_t>(words);
    for (; left > 0; ++at, --left)
        sum ^= static_cast<std::uint8_t>(*at);
    return sum;
}

QList<QByteArrayView> View::split(QByteArrayView text, QByteArrayView sep, Qt::SplitBehavior behavior)
{
    QList<QByteArrayView> parts;
    const bool skipEmpty = behavior.testFlag(Qt::SkipEmptyParts);
    if (sep.isEmpty()) {
        if (!(skipEmpty && text.isEmpty()))
            parts.append(text);
        return parts;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype at = text.indexOf(sep, start);
        const qsizetype end = at < 0 ? text.size() : at;
        // Split at a comma, "a,,b" gives "a", an empty part and "b", and "a," ends with an empty
        // part, unless empty parts are skipped.
        if (!(skipEmpty && end == start))
            parts.append(text.sliced(start, end - start));
        if (at < 0)
            break;
        start = at + sep.size();
    }
    return parts;
}

QList<QByteArrayView> View::split(QByteArrayView text, char sep, Qt::SplitBehavior behavior)
{
    return split(text, QByteArrayView(&sep, 1), behavior);
}

} // namespace utils
