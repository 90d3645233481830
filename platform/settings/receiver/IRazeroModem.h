#pragma once

#include "settings/receiver/razero_modem/IParams.h"
#include "settings/receiver/razero_modem/ITools.h"

namespace settings::receiver {

// Settings of the views of a Razero modem.
class IRazeroModem
{
public:
    virtual ~IRazeroModem() = default;

    virtual razero_modem::IParams& params() = 0;
    virtual razero_modem::ITools& tools() = 0;
};

} // namespace settings::receiver
