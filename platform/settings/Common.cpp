#include "settings/Common.h"

namespace settings {

Common::Common(Storage& storage, QString const& group)
    : language_(storage, group + QStringLiteral("/language"), QStringLiteral("en"))
{
}

ISettingValue<QString>& Common::language()
{
    return language_;
}

} // namespace settings
