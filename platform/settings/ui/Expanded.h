#pragma once

#include "settings/Value.h"
#include "settings/ui/IExpanded.h"

namespace settings::ui {

// A section's open flag stored under "<group>/expanded".
class Expanded final : public IExpanded
{
public:
    Expanded(Storage& storage, QString const& group, bool defaultValue = false);

    ISettingValue<bool>& expanded() override;

private:
    Value<bool> expanded_;
};

} // namespace settings::ui
