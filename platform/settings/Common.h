#pragma once

#include "settings/ICommon.h"
#include "settings/Value.h"

namespace settings {

// Program settings stored below one group: "language" ("en" at first).
class Common final : public ICommon
{
public:
    Common(Storage& storage, QString const& group);

    ISettingValue<QString>& language() override;

private:
    Value<QString> language_;
};

} // namespace settings
