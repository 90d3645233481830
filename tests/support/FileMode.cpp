/*
 * Asks stat, which follows symbolic links, for a file's mode without its type bits.
 */
#include "support/FileMode.h"

#include <QFile>

#include <sys/stat.h>

namespace support {

int fileMode(QString const& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return -1;
    return int(status.st_mode & 07777);
}

} // namespace support
