#pragma once

#include "receiver/data/control/IPositionObserver.h"
#include "receiver/data/control/position/IGeo.h"

namespace receiver::data::control {

// A geographic position, typed by the user or taken from one receiver fix.
class IPosition
{
public:
    virtual ~IPosition() = default;

    virtual void attachObserver(IPositionObserver* observer) = 0;
    virtual void requestEpoch() = 0;
    virtual position::IGeo& lat() = 0;
    virtual position::IGeo& lon() = 0;
    virtual double alt() const = 0;
    virtual void setAlt(double value) = 0;
};

} // namespace receiver::data::control
