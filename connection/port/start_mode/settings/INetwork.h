#pragma once

#include "connection/port/start_mode/settings/IPort.h"

namespace settings::connection::port {
class INetwork;
class IProxy;
} // namespace settings::connection::port

namespace connection::port::start_mode::settings {

// A start mode of a network connection: the end point and the proxy.
class INetwork : public IPort<::settings::connection::port::INetwork>
{
public:
    virtual ::settings::connection::port::IProxy const& proxy() const = 0;
};

} // namespace connection::port::start_mode::settings
