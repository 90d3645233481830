#pragma once

#include "razero/data/params/wifi/IObserver.h"

namespace razero::data::params::wifi {

// Switches the receiver's Wi-Fi on or off.
class IPower
{
public:
    virtual ~IPower() = default;

    virtual void attachObserver(IObserver* observer) = 0;
    virtual void setValue(bool on) = 0;
};

} // namespace razero::data::params::wifi
