#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

namespace receiver::data::control {

// One multi-field answer read on demand.
class IComplex
{
public:
    virtual ~IComplex() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void request() = 0;
    // Asks no more until the next request().
    virtual void stop() = 0;
    virtual void clear() = 0;
};

} // namespace receiver::data::control
