#pragma once

#include "utils/connection/Authorization.h"

#include <tuple>

namespace communication {

// Finds out which device answers on a port that has just opened.
class IDevice
{
public:
    // (a login or a password is present, login, password)
    using authorization_t = std::tuple<bool, utils::connection::Authorization::login_t,
                                       utils::connection::Authorization::password_t>;

    virtual ~IDevice() = default;

    // A port has opened: try the device protocols in turn.
    virtual void find(authorization_t authorization) = 0;
    // The port has closed: forget the search and its protocol.
    virtual void reset() = 0;
};

} // namespace communication
