#pragma once

#include <QByteArray>

#include <optional>

namespace razero::data::files::list {
class IData;
}

namespace razero::model::files::list {

// Finds a file the views name among the files the receiver listed and gives
// it back as the receiver spells it (Latin-1 bytes). A name that is not in
// the list gives nothing, so no command is ever built from it.
class ListedName
{
public:
    ListedName() = delete;

    // Text typed or selected in a view: QML hands a string over as UTF-8
    // bytes; bytes that are no such name are tried as Latin-1.
    static std::optional<QByteArray> fromText(data::files::list::IData const& list, QByteArray const& name);
    // Bytes as the list gave them out (Latin-1).
    static std::optional<QByteArray> fromLatin1(data::files::list::IData const& list, QByteArray const& name);
};

} // namespace razero::model::files::list
