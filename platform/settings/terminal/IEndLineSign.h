#pragma once

#include "settings/ISettingValue.h"
#include <QString>
#include <QStringList>

namespace settings::terminal {

// The line end appended to terminal commands: the chosen name among
// signs(), and the user's own line end used with the name "Custom".
class IEndLineSign
{
public:
    virtual ~IEndLineSign() = default;

    virtual ISettingValue<QString>& sign() = 0;
    virtual QStringList signs() const = 0;
    virtual ISettingValue<QString>& customSign() = 0;
};

} // namespace settings::terminal
