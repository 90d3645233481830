/*
 * Stores column and direction under separate keys, so changing the column keeps the direction;
 * each falls back to its own default while absent.
 */
#include "settings/Sorting.h"

namespace settings {

Sorting::Sorting(Storage& storage, QString const& group)
    : column_(storage, group + QStringLiteral("/column"), -1)
    , order_(storage, group + QStringLiteral("/order"), true)
{
}

ISettingValue<int>& Sorting::column()
{
    return column_;
}

ISettingValue<bool>& Sorting::order()
{
    return order_;
}

} // namespace settings
