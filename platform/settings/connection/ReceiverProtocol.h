#pragma once

#include "settings/Value.h"
#include "settings/connection/IReceiverProtocol.h"

namespace settings::connection {

// The device protocols stored below one group: "last" (the Razero receiver
// at first) and "protocols" (the receiver, then the modem, at first).
class ReceiverProtocol final : public IReceiverProtocol
{
public:
    ReceiverProtocol(Storage& storage, QString const& group);

    ISettingValue<enum_t>& last() override;
    ISettingValue<QList<enum_t>>& protocols() override;

private:
    Value<enum_t> last_;
    Value<QList<enum_t>> protocols_;
};

} // namespace settings::connection
