/*
 * Pairs the tool's open flag with its position, each below the tool's group, and returns both by
 * reference for callers to read and change.
 */
#include "settings/receiver/tools/DistToLast.h"

namespace settings::receiver::tools {

DistToLast::DistToLast(Storage& storage, QString const& group)
    : expanded_(storage, group + QStringLiteral("/expanded"), false)
    , position_(storage, group + QStringLiteral("/position"))
{
}

ISettingValue<bool>& DistToLast::expanded()
{
    return expanded_;
}

control::IPosition& DistToLast::position()
{
    return position_;
}

} // namespace settings::receiver::tools
