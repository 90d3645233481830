#pragma once

#include "connection/IObserver.h"

namespace connection::port::start_mode::settings {

// What a port asks of its start mode once the device is open.
class ISuccessStart
{
public:
    virtual ~ISuccessStart() = default;

    // Remembers the opened connection in the settings.
    virtual void save() = 0;
    virtual IObserver::authorization_t authorization() const = 0;
};

} // namespace connection::port::start_mode::settings
