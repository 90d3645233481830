#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero/file/ICurrent.h"

namespace settings::receiver::razero::file {

// Recording options stored below one group: "startPeriod" ("1" second at
// first) and "closeMessages" (true at first).
class Current final : public ICurrent
{
public:
    Current(Storage& storage, QString const& group);

    ISettingValue<QString>& startPeriod() override;
    ISettingValue<bool>& closeMessages() override;

private:
    Value<QString> startPeriod_;
    Value<bool> closeMessages_;
};

} // namespace settings::receiver::razero::file
