/*
 * Adds "/expanded" to the given group, so callers pass the section's path without that suffix.
 */
#include "settings/ui/Expanded.h"

namespace settings::ui {

Expanded::Expanded(Storage& storage, QString const& group, bool defaultValue)
    : expanded_(storage, group + QStringLiteral("/expanded"), defaultValue)
{
}

ISettingValue<bool>& Expanded::expanded()
{
    return expanded_;
}

} // namespace settings::ui
