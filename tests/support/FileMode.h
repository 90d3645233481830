#pragma once

#include <QString>

namespace support {

// The permission bits of a file (0600 and the like), or -1 when it cannot
// be read.
int fileMode(QString const& path);

} // namespace support
