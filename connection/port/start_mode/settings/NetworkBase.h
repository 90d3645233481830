#pragma once

#include "connection/port/start_mode/settings/Branch.h"
#include "connection/port/start_mode/settings/INetwork.h"

namespace connection::port::start_mode::settings {

// What the network start modes share: the login and password of the end
// point are handed on with the start.
class NetworkBase : public INetwork
{
public:
    NetworkBase(::settings::connection::ISource& source, ::settings::connection::IPort& port)
        : m_branch(source, port)
    {
    }

    IObserver::authorization_t authorization() const override
    {
        QString const login = device().tcp().login().value();
        QString const password = device().tcp().password().value();
        return {!login.isEmpty() || !password.isEmpty(), login, password};
    }

protected:
    ::settings::connection::port::IStartModes<::settings::connection::port::INetwork>& modes() const
    {
        return m_branch.port().network();
    }
    ::settings::connection::port::IStartModes<::settings::connection::port::IProxy>& proxies() const
    {
        return m_branch.port().proxy();
    }

    Branch const m_branch;
};

} // namespace connection::port::start_mode::settings
