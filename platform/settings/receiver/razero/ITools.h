#pragma once

#include "settings/ISettingValue.h"
#include "settings/receiver/tools/IDistToLast.h"
#include "settings/receiver/tools/ntrip/IClient.h"

namespace settings::receiver::razero {

// The receiver tools: the reset section, the NTRIP client and the
// distance-to-last tool.
class ITools
{
public:
    virtual ~ITools() = default;

    // Whether the reset section is open.
    virtual ISettingValue<bool>& resetReceiver() = 0;
    virtual tools::ntrip::IClient& ntripClient() = 0;
    virtual tools::IDistToLast& distToLast() = 0;
};

} // namespace settings::receiver::razero
