#pragma once

namespace receiver::data::control {

// Told by a read-write control about reads and about the verdict on a write.
class IReadWriteObserver
{
public:
    virtual ~IReadWriteObserver() = default;

    virtual void dataUpdated() = 0;
    virtual void validSendOccured() = 0;
    virtual void errorSendOccured() = 0;
    virtual void timeoutOccured() = 0;
};

} // namespace receiver::data::control
