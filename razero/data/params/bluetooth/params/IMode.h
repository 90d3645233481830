#pragma once

#include "razero/data/params/bluetooth/params/IObserver.h"

namespace razero::data::params::bluetooth::params {

// Switches the receiver's Bluetooth on or off.
class IMode
{
public:
    virtual ~IMode() = default;

    virtual void attachObserver(IObserver* observer) = 0;
    virtual void setValue(bool on) = 0;
};

} // namespace razero::data::params::bluetooth::params
