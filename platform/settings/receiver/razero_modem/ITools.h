#pragma once

#include "settings/ui/IExpanded.h"

namespace settings::receiver::razero_modem {

// The modem tools: the reset section.
class ITools
{
public:
    virtual ~ITools() = default;

    virtual ui::IExpanded& reset() = 0;
};

} // namespace settings::receiver::razero_modem
