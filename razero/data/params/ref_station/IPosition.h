#pragma once

#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/IReadWriteObserver.h"

namespace razero::data::params::ref_station {

// The reference position: edited by the user or taken from one fix, then sent.
class IPosition
{
public:
    virtual ~IPosition() = default;

    virtual receiver::data::control::IPosition& data() = 0;
    virtual void attachObserver(receiver::data::control::IReadWriteObserver* observer) = 0;
    virtual void request() = 0;
    virtual void send() = 0;
};

} // namespace razero::data::params::ref_station
