#pragma once

#include "settings/ISettingValue.h"

namespace settings {

// The column a list is sorted by (-1: in the order received) and whether
// the order is ascending.
class ISorting
{
public:
    virtual ~ISorting() = default;

    virtual ISettingValue<int>& column() = 0;
    virtual ISettingValue<bool>& order() = 0;
};

} // namespace settings
