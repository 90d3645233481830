#pragma once

#include "settings/Value.h"
#include "settings/receiver/control/Position.h"
#include "settings/receiver/razero/params/IRefStation.h"

namespace settings::receiver::razero::params {

// The reference station section stored below one group: "expanded" and
// "position".
class RefStation final : public IRefStation
{
public:
    RefStation(Storage& storage, QString const& group);

    ISettingValue<bool>& expanded() override;
    control::IPosition& position() override;

private:
    Value<bool> expanded_;
    control::Position position_;
};

} // namespace settings::receiver::razero::params
