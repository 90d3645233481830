#pragma once

namespace receiver::data::control {

// Told by a position control when a position arrived or none came in time.
class IPositionObserver
{
public:
    virtual ~IPositionObserver() = default;

    virtual void dataUpdated() = 0;
    virtual void timeoutOccured() = 0;
};

} // namespace receiver::data::control
