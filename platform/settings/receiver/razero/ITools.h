#pragma once

#include "settings/receiver/tools/IDistToLast.h"
#include "settings/receiver/tools/ntrip/IClient.h"
#include "settings/ui/IExpanded.h"

namespace settings::receiver::razero {

// The receiver tools: the reset section, the NTRIP client and the
// distance-to-last tool.
class ITools
{
public:
    virtual ~ITools() = default;

    // The reset section.
    virtual ui::IExpanded& resetReceiver() = 0;
    virtual tools::ntrip::IClient& ntripClient() = 0;
    virtual tools::IDistToLast& distToLast() = 0;
};

} // namespace settings::receiver::razero
