#pragma once

#include <QStringView>

namespace razero::data::files::list {

// A file name as the receiver gives it may only name a file: it is not
// empty and holds no "/", "\\", ".." or control character.
class FileName
{
public:
    FileName() = delete;

    static bool valid(QStringView name);
};

} // namespace razero::data::files::list
