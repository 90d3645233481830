#pragma once

#include "connection/port/start_mode/settings/ISuccessStart.h"

namespace connection::port::start_mode::settings {

// A start mode over the port settings of one kind (T).
template <typename T>
class IPort : public ISuccessStart
{
public:
    // The settings the port opens its device with.
    virtual T const& device() const = 0;
};

} // namespace connection::port::start_mode::settings
