/*
 * Binds the two recording options to keys below the group; the start period is held as text, so
 * its default is a string and not a number.
 */
#include "settings/receiver/razero/file/Current.h"

namespace settings::receiver::razero::file {

Current::Current(Storage& storage, QString const& group)
    : startPeriod_(storage, group + QStringLiteral("/startPeriod"), QStringLiteral("1"))
    , closeMessages_(storage, group + QStringLiteral("/closeMessages"), true)
{
}

ISettingValue<QString>& Current::startPeriod()
{
    return startPeriod_;
}

ISettingValue<bool>& Current::closeMessages()
{
    return closeMessages_;
}

} // namespace settings::receiver::razero::file
