#pragma once

#include "settings/ISettingValue.h"
#include "settings/connection/port/ITcp.h"

#include <QString>

namespace settings::connection::port {

// The HTTP proxy a network connection goes through while enabled.
class IProxy
{
public:
    virtual ~IProxy() = default;

    virtual ISettingValue<bool>& enabled() = 0;
    virtual ISettingValue<bool> const& enabled() const = 0;
    virtual ITcp& tcp() = 0;
    virtual ITcp const& tcp() const = 0;

    // A description that follows the network description directly; empty
    // while the proxy is not enabled. Never holds the login or the password.
    virtual QString info() const = 0;
    // Copies every value of other.
    virtual void set(IProxy const& other) = 0;
};

} // namespace settings::connection::port
