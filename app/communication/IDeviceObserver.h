#pragma once

namespace communication {

// Where the device search reports its outcome.
class IDeviceObserver
{
public:
    virtual ~IDeviceObserver() = default;

    virtual void deviceFound() = 0;
    virtual void deviceNotFound() = 0;
};

} // namespace communication
