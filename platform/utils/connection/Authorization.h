#pragma once

#include <QString>

namespace utils::connection {

// The login and password a port start reports to the device search.
struct Authorization
{
    using login_t = QString;
    using password_t = QString;
};

} // namespace utils::connection
