#pragma once

#include "receiver/data/control/position/Geo.h"

namespace receiver::data::control::position {

// A latitude: up to 90 degrees north or south.
class Lat : public Geo
{
public:
    double maxBound() const override { return 90.0; }
};

} // namespace receiver::data::control::position
