#pragma once

#include "settings/ICommon.h"
#include "settings/Value.h"

namespace settings {

// Program settings stored below one group: "language" ("en" at first) and
// "terminalMode" (off at first).
class Common final : public ICommon
{
public:
    Common(Storage& storage, QString const& group);

    ISettingValue<QString>& language() override;
    ISettingValue<bool>& terminalMode() override;

private:
    Value<QString> language_;
    Value<bool> terminalMode_;
};

} // namespace settings
