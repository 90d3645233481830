#pragma once

#include "settings/IPages.h"
#include "settings/Value.h"

namespace settings {

// Tab indexes stored below one group: "menu", "receiverParams", "logfiles",
// "tools", "satellites"; the first tab at first.
class Pages final : public IPages
{
public:
    Pages(Storage& storage, QString const& group);

    ISettingValue<int>& menu() override;
    ISettingValue<int>& receiverParams() override;
    ISettingValue<int>& logfiles() override;
    ISettingValue<int>& tools() override;
    ISettingValue<int>& satellites() override;

private:
    Value<int> menu_;
    Value<int> receiverParams_;
    Value<int> logfiles_;
    Value<int> tools_;
    Value<int> satellites_;
};

} // namespace settings
