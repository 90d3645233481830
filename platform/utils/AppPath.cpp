/*
 * Chooses the folder for the program's files and builds paths below it.
 */
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace utils {

QString AppPath::root()
{
    // Qt returns an empty path while no application object exists, hence the test below.
    const QString program = QCoreApplication::applicationDirPath();
    if (!program.isEmpty() && QFileInfo(program).isWritable())
        return program;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The per-user folder may not exist yet, so it is created before its path is returned.
    QDir().mkpath(user);
    return user;
}

QString AppPath::root(const QString& sub)
{
    // Only joins the path: sub itself is not created, and the root is chosen afresh on each call.
    return root() + QLatin1Char('/') + sub;
}

QString AppPath::assets(const QString& sub)
{
    return root(sub);
}

} // namespace utils
