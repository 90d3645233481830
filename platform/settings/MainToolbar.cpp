/*
 * Keeps the page under "lastActivePage" below the given group; while nothing is stored there, the
 * value is Connect.
 */
#include "settings/MainToolbar.h"

namespace settings {

MainToolbar::MainToolbar(Storage& storage, QString const& group)
    : lastActivePage_(storage, group + QStringLiteral("/lastActivePage"), LastActivePage::Connect)
{
}

ISettingValue<MainToolbar::LastActivePage>& MainToolbar::lastActivePage()
{
    return lastActivePage_;
}

} // namespace settings
