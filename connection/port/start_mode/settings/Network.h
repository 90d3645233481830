/*
 * Selects by tag type which stored end point and proxy a network connection opens with, and what
 * is written back afterwards. The two are held in separate settings, so device() and proxy() must
 * draw on the same source, and save() handles them as a pair. The login handed on by the base
 * class is read through device(), so it follows the tag too.
 */
#pragma once

#include "connection/port/start_mode/settings/NetworkBase.h"
#include "connection/port/start_mode/settings/Last.h"
#include "connection/port/start_mode/settings/New.h"
#include "connection/port/start_mode/settings/Recent.h"

namespace connection::port::start_mode::settings {

template <typename Mode>
class Network;

template <>
class Network<New> final : public NetworkBase
{
public:
    using NetworkBase::NetworkBase;

    ::settings::connection::port::INetwork const& device() const override { return modes().newConnection(); }
    ::settings::connection::port::IProxy const& proxy() const override { return proxies().newConnection(); }

    void save() override
    {
        m_branch.switchLast(m_branch.source().newConnection().value());
        modes().lastConnection().set(modes().newConnection());
        // Copied along with the end point; otherwise the last connection would join the new end
        // point to an older proxy.
        proxies().lastConnection().set(proxies().newConnection());
        m_branch.recent().add(modes().newConnection(), proxies().newConnection());
    }
};

template <>
class Network<Last> final : public NetworkBase
{
public:
    using NetworkBase::NetworkBase;

    ::settings::connection::port::INetwork const& device() const override { return modes().lastConnection(); }
    ::settings::connection::port::IProxy const& proxy() const override { return proxies().lastConnection(); }

    void save() override { m_branch.recent().add(modes().lastConnection(), proxies().lastConnection()); }
};

template <>
class Network<Recent> final : public NetworkBase
{
public:
    Network(::settings::connection::ISource& source, ::settings::connection::IPort& port, qint64 index)
        : NetworkBase(source, port)
        , m_index(index)
    {
    }

    ::settings::connection::port::INetwork const& device() const override
    {
        // The lookup gives a pair of pointers, and each half falls back separately: an entry with
        // an end point but no proxy uses its own end point with the last connection's proxy.
        return Branch::entryOr(m_branch.recent().network(m_index).first, modes().lastConnection(), m_toldNetwork);
    }
    ::settings::connection::port::IProxy const& proxy() const override
    {
        return Branch::entryOr(m_branch.recent().network(m_index).second, proxies().lastConnection(), m_toldProxy);
    }

    void save() override
    {
        m_branch.switchLast(Branch::Source::Network);
        modes().lastConnection().set(device());
        proxies().lastConnection().set(proxy());
    }

private:
    qint64 const m_index;
    mutable bool m_toldNetwork = false;
    // A flag of its own, so a missing end point does not silence the line about a missing proxy.
    mutable bool m_toldProxy = false;
};

} // namespace connection::port::start_mode::settings
