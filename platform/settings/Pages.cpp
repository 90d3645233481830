/*
 * Keeps each tab index under its own key, so storing one leaves the others as they are. With group
 * "pages", tools() uses "pages/tools" and gives 0 while that key is absent. Indexes are not
 * compared with the number of tabs here.
 */
#include "settings/Pages.h"

namespace settings {

Pages::Pages(Storage& storage, QString const& group)
    : menu_(storage, group + QStringLiteral("/menu"), 0)
    , receiverParams_(storage, group + QStringLiteral("/receiverParams"), 0)
    , logfiles_(storage, group + QStringLiteral("/logfiles"), 0)
    , tools_(storage, group + QStringLiteral("/tools"), 0)
    , satellites_(storage, group + QStringLiteral("/satellites"), 0)
{
}

ISettingValue<int>& Pages::menu()
{
    return menu_;
}

ISettingValue<int>& Pages::receiverParams()
{
    return receiverParams_;
}

ISettingValue<int>& Pages::logfiles()
{
    return logfiles_;
}

ISettingValue<int>& Pages::tools()
{
    return tools_;
}

ISettingValue<int>& Pages::satellites()
{
    return satellites_;
}

} // namespace settings
