#pragma once

#include "settings/IMainToolbar.h"
#include "settings/Value.h"

namespace settings {

// The tool bar stored below one group: "lastActivePage" (the connection page
// at first).
class MainToolbar final : public IMainToolbar
{
public:
    MainToolbar(Storage& storage, QString const& group);

    ISettingValue<LastActivePage>& lastActivePage() override;

private:
    Value<LastActivePage> lastActivePage_;
};

} // namespace settings
