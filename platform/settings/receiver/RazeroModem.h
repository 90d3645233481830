#pragma once

#include "settings/Value.h"
#include "settings/receiver/IRazeroModem.h"
#include "settings/receiver/razero_modem/Params.h"
#include "settings/receiver/razero_modem/Tools.h"

namespace settings::receiver {

// Modem view settings stored below one group: "params", "tools".
class RazeroModem final : public IRazeroModem
{
public:
    RazeroModem(Storage& storage, QString const& group);

    razero_modem::IParams& params() override;
    razero_modem::ITools& tools() override;

private:
    razero_modem::Params params_;
    razero_modem::Tools tools_;
};

} // namespace settings::receiver
