#pragma once

#include "settings/Sorting.h"
#include "settings/Value.h"
#include "settings/receiver/razero/IFile.h"
#include "settings/receiver/razero/file/Current.h"

namespace settings::receiver::razero {

// File page settings stored below one group: "current", "sorting".
class File final : public IFile
{
public:
    File(Storage& storage, QString const& group);

    file::ICurrent& current() override;
    ISorting& sorting() override;

private:
    file::Current current_;
    Sorting sorting_;
};

} // namespace settings::receiver::razero
