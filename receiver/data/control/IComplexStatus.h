#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

namespace receiver::data::control {

// A status polled while it is shown.
class IComplexStatus
{
public:
    virtual ~IComplexStatus() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void request() = 0;
    virtual void idle() = 0;
};

} // namespace receiver::data::control
