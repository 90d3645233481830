#pragma once

#include "settings/Value.h"
#include "settings/receiver/tools/ntrip/client/INmea.h"

namespace settings::receiver::tools::ntrip::client {

// Position upload stored below one group: "enable" (off at first) and
// "period" (every 5 seconds at first).
class Nmea final : public INmea
{
public:
    Nmea(Storage& storage, QString const& group);

    ISettingValue<bool>& enable() override;
    ISettingValue<int>& period() override;

private:
    Value<bool> enable_;
    Value<int> period_;
};

} // namespace settings::receiver::tools::ntrip::client
