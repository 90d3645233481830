/*
 * Turns a name from a view into the receiver's bytes, trying UTF-8 first and Latin-1 second;
 * either reading counts only if the list has that file.
 */
#include "razero/model/files/list/ListedName.h"

#include "razero/data/files/list/IData.h"

#include <QString>
#include <QStringDecoder>

#include <algorithm>

namespace razero::model::files::list {

std::optional<QByteArray> ListedName::fromText(data::files::list::IData const& list, QByteArray const& name)
{
    // Stateless makes a sequence cut off at the end an error at once, instead of holding it back
    // for more input.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString const text = decoder(name);
    // Only a name the receiver could have sent comes back as Latin-1.
    bool const latin1 = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; });
    // The bytes C3 A9 decode to one character and go back as the single byte E9. A lone E9 is
    // broken UTF-8 and takes the Latin-1 way below.
    if (!decoder.hasError() && latin1 && !text.isEmpty() && list.exist(text))
        return text.toLatin1();
    return fromLatin1(list, name);
}

std::optional<QByteArray> ListedName::fromLatin1(data::files::list::IData const& list, QByteArray const& name)
{
    QString const text = QString::fromLatin1(name);
    if (text.isEmpty() || !list.exist(text))
        return std::nullopt;
    return name;
}

} // namespace razero::model::files::list
