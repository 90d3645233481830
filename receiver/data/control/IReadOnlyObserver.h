#pragma once

namespace receiver::data::control {

// Told by a read-only control when its data changed or no usable answer came.
class IReadOnlyObserver
{
public:
    virtual ~IReadOnlyObserver() = default;

    virtual void dataUpdated() = 0;
    virtual void errorOccured() = 0;
};

} // namespace receiver::data::control
