#pragma once

namespace receiver::data::control {

// Told by a read-only control when its data changed or no usable answer came.
class IReadOnlyObserver
{
public:
    virtual ~IReadOnlyObserver() = default;

    virtual void dataUpdated() = 0;
    virtual void errorOccured() = 0;
    // The receiver said nothing on a read for its time: what is shown
    // stays, and the read is asked again.
    virtual void silent() {}
};

} // namespace receiver::data::control
