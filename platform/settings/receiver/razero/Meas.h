#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero/IMeas.h"
#include "settings/ui/Expanded.h"

namespace settings::receiver::razero {

// Measurement sections stored below one group: "current" (open at first),
// "sensors".
class Meas final : public IMeas
{
public:
    Meas(Storage& storage, QString const& group);

    ui::IExpanded& current() override;
    ui::IExpanded& sensors() override;

private:
    ui::Expanded current_;
    ui::Expanded sensors_;
};

} // namespace settings::receiver::razero
