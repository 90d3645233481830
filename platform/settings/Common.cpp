/*
 * Binds two values to keys below the group passed in: with group "common", the language is read
 * from "common/language" and is "en" while that key is absent.
 */
#include "settings/Common.h"

namespace settings {

Common::Common(Storage& storage, QString const& group)
    : language_(storage, group + QStringLiteral("/language"), QStringLiteral("en"))
    , terminalMode_(storage, group + QStringLiteral("/terminalMode"), false)
{
}

ISettingValue<QString>& Common::language()
{
    return language_;
}

ISettingValue<bool>& Common::terminalMode()
{
    return terminalMode_;
}

} // namespace settings
