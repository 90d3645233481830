#pragma once

#include "settings/receiver/control/IPosition.h"
#include "settings/ui/IExpanded.h"

namespace settings::receiver::tools {

// The distance-to-last tool: its section and its starting point.
class IDistToLast : public ui::IExpanded
{
public:
    virtual control::IPosition& position() = 0;
};

} // namespace settings::receiver::tools
