#pragma once

#include "settings/ISorting.h"
#include "settings/receiver/razero/file/ICurrent.h"

namespace settings::receiver::razero {

// Settings of the receiver file pages.
class IFile
{
public:
    virtual ~IFile() = default;

    virtual file::ICurrent& current() = 0;
    virtual ISorting& sorting() = 0;
};

} // namespace settings::receiver::razero
