#pragma once

#include "receiver/data/control/IReadOnlyObserver.h"

namespace receiver::data::control {

// A receiver output asked for periodically while it is shown.
class IMessage
{
public:
    virtual ~IMessage() = default;

    virtual void attachObserver(IReadOnlyObserver* observer) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual void idle() = 0;
    virtual void clear() = 0;
};

} // namespace receiver::data::control
