#pragma once

#include "settings/Value.h"
#include "settings/receiver/razero_modem/ITools.h"
#include "settings/ui/Expanded.h"

namespace settings::receiver::razero_modem {

// Modem tools stored below one group: "reset".
class Tools final : public ITools
{
public:
    Tools(Storage& storage, QString const& group);

    ui::IExpanded& reset() override;

private:
    ui::Expanded reset_;
};

} // namespace settings::receiver::razero_modem
