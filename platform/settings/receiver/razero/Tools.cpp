/*
 * Gives each receiver tool its own subgroup and returns the tools through their interfaces; the
 * tools add their own key names below that.
 */
#include "settings/receiver/razero/Tools.h"

namespace settings::receiver::razero {

Tools::Tools(Storage& storage, QString const& group)
    : resetReceiver_(storage, group + QStringLiteral("/resetReceiver"))
    , ntripClient_(storage, group + QStringLiteral("/ntripClient"))
    , distToLast_(storage, group + QStringLiteral("/distToLast"))
{
}

ui::IExpanded& Tools::resetReceiver()
{
    return resetReceiver_;
}

tools::ntrip::IClient& Tools::ntripClient()
{
    return ntripClient_;
}

tools::IDistToLast& Tools::distToLast()
{
    return distToLast_;
}

} // namespace settings::receiver::razero
