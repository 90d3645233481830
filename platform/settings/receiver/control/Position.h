#pragma once

#include "settings/Value.h"
#include "settings/receiver/control/IPosition.h"

namespace settings::receiver::control {

// A position stored below one group: "lat", "lon", "alt", 0 at first.
class Position final : public IPosition
{
public:
    Position(Storage& storage, QString const& group);

    ISettingValue<double>& lat() override;
    ISettingValue<double>& lon() override;
    ISettingValue<double>& alt() override;

private:
    Value<double> lat_;
    Value<double> lon_;
    Value<double> alt_;
};

} // namespace settings::receiver::control
