#pragma once

#include "settings/ISatellites.h"
#include "settings/Value.h"

#include <array>
#include <memory>

namespace settings {

// Shown satellite systems stored below one group, one flag per system
// ("gps", "glonass", "galileo", "beidou", "qzss", "sbas", "irnss",
// "unknown"); all shown at first.
class Satellites final : public ISatellites
{
public:
    static constexpr int systems = 8;

    Satellites(Storage& storage, QString const& group);

    ISettingValue<bool>& visible(utils::satellites::System system) override;

private:
    std::array<std::unique_ptr<Value<bool>>, systems> visible_;
};

} // namespace settings
