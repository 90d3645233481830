#pragma once

#include "settings/receiver/razero/IParams.h"
#include "settings/receiver/razero/params/Messages.h"
#include "settings/receiver/razero/params/RefStation.h"
#include "settings/ui/Expanded.h"

#include <array>
#include <memory>

namespace settings::receiver::razero {

// Receiver parameter sections stored below one group: one group per block
// ("antenna", "battery", "bluetooth", "rover", "satellites", "serialPort",
// "tcp", "wifi", "ethernet", "led"), "refStation" and "messages"; all
// closed at first. A block outside the table shares the group "unknown".
class Params final : public IParams
{
public:
    static constexpr int blocks = 10;

    Params(Storage& storage, QString const& group);

    ui::IExpanded& expanded(int block) override;
    params::IRefStation& refStation() override;
    params::IMessages& messages() override;

private:
    std::array<std::unique_ptr<ui::Expanded>, blocks> blocks_;
    // Handed out, with a debug line, for a block outside the table.
    ui::Expanded outside_;
    params::RefStation refStation_;
    params::Messages messages_;
};

} // namespace settings::receiver::razero
