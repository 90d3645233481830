#pragma once

#include "settings/Value.h"
#include "settings/receiver/control/Position.h"
#include "settings/receiver/tools/IDistToLast.h"

namespace settings::receiver::tools {

// The distance-to-last tool stored below one group: "expanded" and
// "position".
class DistToLast final : public IDistToLast
{
public:
    DistToLast(Storage& storage, QString const& group);

    ISettingValue<bool>& expanded() override;
    control::IPosition& position() override;

private:
    Value<bool> expanded_;
    control::Position position_;
};

} // namespace settings::receiver::tools
