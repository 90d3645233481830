/*
 * Selects by tag type which stored Bluetooth settings a connection opens with and what is written
 * back afterwards. The settings come from device(); save() then brings the last connection or the
 * recent list up to date, as far as the tag calls for it.
 */
#pragma once

#include "connection/port/start_mode/settings/Last.h"
#include "connection/port/start_mode/settings/New.h"
#include "connection/port/start_mode/settings/Recent.h"
#include "connection/port/start_mode/settings/BluetoothBase.h"

namespace connection::port::start_mode::settings {

// Left undefined, so a tag without a specialisation below cannot be instantiated.
template <typename Mode>
class Bluetooth;

template <>
class Bluetooth<New> final : public BluetoothBase
{
public:
    using BluetoothBase::BluetoothBase;

    ::settings::connection::port::IBluetooth const& device() const override { return modes().newConnection(); }

    void save() override
    {
        m_branch.switchLast(m_branch.source().newConnection().value());
        modes().lastConnection().set(modes().newConnection());
        m_branch.recent().add(modes().newConnection());
    }
};

template <>
class Bluetooth<Last> final : public BluetoothBase
{
public:
    using BluetoothBase::BluetoothBase;

    ::settings::connection::port::IBluetooth const& device() const override { return modes().lastConnection(); }

    // The last connection is what was opened, so its kind and settings stay and the confirmed kind
    // is not touched.
    void save() override { m_branch.recent().add(modes().lastConnection()); }
};

template <>
class Bluetooth<Recent> final : public BluetoothBase
{
public:
    Bluetooth(::settings::connection::ISource& source, ::settings::connection::IPort& port, qint64 index)
        : BluetoothBase(source, port)
        , m_index(index)
    {
    }

    ::settings::connection::port::IBluetooth const& device() const override
    {
        return Branch::entryOr(m_branch.recent().bluetooth(m_index), modes().lastConnection(), m_told);
    }

    // When the entry is missing, device() is the last connection itself, and set() receives its
    // own object.
    void save() override
    {
        m_branch.switchLast(Branch::Source::Bluetooth);
        modes().lastConnection().set(device());
    }

private:
    qint64 const m_index;
    // Mutable because device() is const yet has to remember that the debug line was written.
    mutable bool m_told = false;
};

} // namespace connection::port::start_mode::settings
