/*
 * Places the modem's two settings parts in subgroups of the given group and returns them through
 * their interfaces.
 */
#include "settings/receiver/RazeroModem.h"

namespace settings::receiver {

RazeroModem::RazeroModem(Storage& storage, QString const& group)
    : params_(storage, group + QStringLiteral("/params"))
    , tools_(storage, group + QStringLiteral("/tools"))
{
}

razero_modem::IParams& RazeroModem::params()
{
    return params_;
}

razero_modem::ITools& RazeroModem::tools()
{
    return tools_;
}

} // namespace settings::receiver
