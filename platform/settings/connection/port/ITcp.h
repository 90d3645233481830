#pragma once

#include "settings/ISettingValue.h"

#include <QString>

namespace settings::connection::port {

// A TCP end point with the login and password the device may ask for.
class ITcp
{
public:
    virtual ~ITcp() = default;

    virtual ISettingValue<QString>& host() = 0;
    virtual ISettingValue<QString> const& host() const = 0;
    virtual ISettingValue<QString>& port() = 0;
    virtual ISettingValue<QString> const& port() const = 0;
    virtual ISettingValue<QString>& login() = 0;
    virtual ISettingValue<QString> const& login() const = 0;
    virtual ISettingValue<QString>& password() = 0;
    virtual ISettingValue<QString> const& password() const = 0;

    // The host, followed by ":" and the port when a port is given. Never
    // holds the login or the password.
    static QString info(ITcp const& tcp)
    {
        QString const port = tcp.port().value();
        QString const host = tcp.host().value();
        return port.isEmpty() ? host : host + QLatin1Char(':') + port;
    }
};

} // namespace settings::connection::port
