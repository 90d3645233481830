#pragma once

#include "utils/connection/Authorization.h"

#include <tuple>

namespace receiver {

// A device protocol as the device search drives it.
class IProtocol
{
public:
    using authorization_t = std::tuple<bool, utils::connection::Authorization::login_t,
                                       utils::connection::Authorization::password_t>;

    virtual ~IProtocol() = default;

    // Start recognising the device on the connection just opened.
    virtual void confirm(authorization_t authorization) = 0;
    // A bulk download starts (true) or ends (false).
    virtual void setDownloadMode(bool value) = 0;
};

} // namespace receiver
