#pragma once

#include "razero/data/params/satellites/IRtm.h"

namespace razero::data::params {

// The satellite systems the receiver tracks, as it describes them.
class ISatellites
{
public:
    virtual ~ISatellites() = default;

    virtual satellites::IRtm& rtm() = 0;
};

} // namespace razero::data::params
