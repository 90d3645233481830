#include "receiver/StatusText.h"

#include <QList>

#include <utility>

namespace receiver {

namespace {

struct Made
{
    QString text;
    StatusText::Build build;
};

// The texts made last, the newest at the end. The status line shows one
// text at a time; a few more cover the texts posted one after another
// before the line was read.
constexpr qsizetype keptCount = 16;

QList<Made>& recent()
{
    static QList<Made> list;
    return list;
}

} // namespace

QString StatusText::made(Build build)
{
    QString text = build();
    QList<Made>& list = recent();
    list.removeIf([&text](Made const& m) { return m.text == text; });
    list.append({text, std::move(build)});
    if (list.size() > keptCount)
        list.removeFirst();
    return text;
}

QString StatusText::again(QString const& text)
{
    if (text.isEmpty())
        return text;
    QList<Made>& list = recent();
    for (qsizetype i = list.size() - 1; i >= 0; --i) {
        if (list[i].text != text)
            continue;
        Made found = list.takeAt(i);
        found.text = found.build();
        list.removeIf([&found](Made const& m) { return m.text == found.text; });
        list.append(found);
        return found.text;
    }
    return text;
}

} // namespace receiver
