#include "utils/View.h"

namespace utils {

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
