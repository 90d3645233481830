#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero/params/IMessages.h"

namespace settings::receiver::razero::params {

// The message set section stored below one group: "expanded", "port" (none
// at first) and "period" ("1" at first).
class Messages final : public IMessages
{
public:
    Messages(Storage& storage, QString const& group);

    ISettingValue<bool>& expanded() override;
    ISettingValue<QString>& port() override;
    ISettingValue<QString>& period() override;

private:
    Value<bool> expanded_;
    Value<QString> port_;
    Value<QString> period_;
};

} // namespace settings::receiver::razero::params
