#pragma once

namespace settings::connection::port {

// One kind of port settings in its three roles: edited for the next new
// connection, opened last, and confirmed by a device last.
template <typename T>
class IStartModes
{
public:
    virtual ~IStartModes() = default;

    virtual T& newConnection() = 0;
    virtual T& lastConnection() = 0;
    virtual T& confirmedConnection() = 0;
};

} // namespace settings::connection::port
