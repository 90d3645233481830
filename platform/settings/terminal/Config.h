#pragma once

#include "settings/Value.h"
#include "settings/terminal/IConfig.h"

namespace settings::terminal {

// Terminal options stored below one group: "autoSendRecentCommand" and
// "commandToUpperCase" (off at first), "bufferSize" (100000 at first).
class Config final : public IConfig
{
public:
    Config(Storage& storage, QString const& group);

    ISettingValue<bool>& autoSendRecentCommand() override;
    ISettingValue<bool>& commandToUpperCase() override;
    ISettingValue<int>& bufferSize() override;

private:
    Value<bool> autoSendRecentCommand_;
    Value<bool> commandToUpperCase_;
    Value<int> bufferSize_;
};

} // namespace settings::terminal
