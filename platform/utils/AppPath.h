#pragma once

#include <QString>

namespace utils {

// Where the program keeps its files: the folder of the program when it may be
// written to, otherwise the per-user application data folder.
class AppPath
{
public:
    static QString root();
    static QString root(const QString& sub);
    // A path inside the application's data folder (scripts and the like).
    static QString assets(const QString& sub);
};

} // namespace utils
