#pragma once

#include "settings/receiver/control/IPosition.h"
#include "settings/ui/IExpanded.h"

namespace settings::receiver::razero::params {

// The reference station section and the position typed for it.
class IRefStation : public ui::IExpanded
{
public:
    virtual control::IPosition& position() = 0;
};

} // namespace settings::receiver::razero::params
