#pragma once

#include "settings/ISettingValue.h"
#include "settings/ui/IExpanded.h"
#include <QString>

namespace settings::receiver::razero::params {

// The message set section: the chosen port and period texts.
class IMessages : public ui::IExpanded
{
public:
    virtual ISettingValue<QString>& port() = 0;
    virtual ISettingValue<QString>& period() = 0;
};

} // namespace settings::receiver::razero::params
