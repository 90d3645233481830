#pragma once

#include "settings/ISettingValue.h"

#include <QString>
#include <QStringList>

namespace settings::connection::port::serial_port {

// One serial line parameter: the chosen text and the texts offered.
class IParam
{
public:
    virtual ~IParam() = default;

    virtual ISettingValue<QString>& text() = 0;
    virtual ISettingValue<QString> const& text() const = 0;
    virtual QStringList choices() const = 0;
};

} // namespace settings::connection::port::serial_port
