#pragma once

#include "settings/ISettingValue.h"

#include <QList>

namespace settings::connection {

// The device protocols tried on a new connection, and the one confirmed last.
class IReceiverProtocol
{
public:
    // 0 the Razero receiver, 1 the Razero modem; higher numbers have no
    // protocol object in this program.
    using enum_t = int;

    static constexpr enum_t Razero = 0;
    static constexpr enum_t RazeroModem = 1;

    virtual ~IReceiverProtocol() = default;

    virtual ISettingValue<enum_t>& last() = 0;
    virtual ISettingValue<QList<enum_t>>& protocols() = 0;
};

} // namespace settings::connection
