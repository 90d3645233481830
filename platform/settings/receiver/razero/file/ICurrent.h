#pragma once

#include "settings/ISettingValue.h"
#include <QString>

namespace settings::receiver::razero::file {

// Options of the file the receiver records: the message period of the
// default message set, and whether closing the file stops those messages.
class ICurrent
{
public:
    virtual ~ICurrent() = default;

    virtual ISettingValue<QString>& startPeriod() = 0;
    virtual ISettingValue<bool>& closeMessages() = 0;
};

} // namespace settings::receiver::razero::file
