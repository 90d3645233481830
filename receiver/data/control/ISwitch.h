#pragma once

#include "receiver/data/control/IBool.h"
#include "receiver/data/control/IReadWriteObserver.h"

namespace receiver::data::control {

// One on/off receiver parameter that can be read and written.
class ISwitch
{
public:
    virtual ~ISwitch() = default;

    virtual void attachObserver(IReadWriteObserver* observer) = 0;
    virtual void request() = 0;
    virtual void set(bool value) = 0;
    virtual IBool const& data() const = 0;
};

} // namespace receiver::data::control
