#pragma once

#include "razero/data/params/ref_station/ICorrections.h"
#include "razero/data/params/ref_station/IPosition.h"
#include "receiver/data/control/IEdit.h"

namespace razero::data::params {

// A reference station: its id, its position and its correction output.
class IRefStation
{
public:
    virtual ~IRefStation() = default;

    virtual receiver::data::control::IEdit& id() = 0;
    virtual ref_station::IPosition& position() = 0;
    virtual ref_station::ICorrections& corrections() = 0;
};

} // namespace razero::data::params
