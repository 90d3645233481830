#pragma once

#include "settings/ISorting.h"
#include "settings/Value.h"

namespace settings {

// A list order stored below one group: "column" (-1 at first, the order
// received) and "order" (ascending at first).
class Sorting final : public ISorting
{
public:
    Sorting(Storage& storage, QString const& group);

    ISettingValue<int>& column() override;
    ISettingValue<bool>& order() override;

private:
    Value<int> column_;
    Value<bool> order_;
};

} // namespace settings
