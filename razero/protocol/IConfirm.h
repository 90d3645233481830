#pragma once

namespace razero::protocol {

// Recognition of the device on a freshly opened connection.
class IConfirm
{
public:
    virtual ~IConfirm() = default;

    virtual void start() = 0;
};

} // namespace razero::protocol
