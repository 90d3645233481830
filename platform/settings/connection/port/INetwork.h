#pragma once

#include "settings/connection/port/ITcp.h"

#include <QString>

namespace settings::connection::port {

// A device reached over TCP.
class INetwork
{
public:
    virtual ~INetwork() = default;

    virtual ITcp& tcp() = 0;
    virtual ITcp const& tcp() const = 0;

    // A description of the end point for the user, possibly empty; never
    // holds the login or the password.
    virtual QString info() const = 0;
    // Copies every value of other.
    virtual void set(INetwork const& other) = 0;
};

} // namespace settings::connection::port
