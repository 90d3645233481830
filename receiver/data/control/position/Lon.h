#pragma once

#include "receiver/data/control/position/Geo.h"

namespace receiver::data::control::position {

// A longitude: up to 180 degrees east or west.
class Lon : public Geo
{
public:
    double maxBound() const override { return 180.0; }
};

} // namespace receiver::data::control::position
