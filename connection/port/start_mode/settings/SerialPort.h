/*
 * Selects by tag type which stored serial port settings a connection opens with and what is
 * written back afterwards. A new connection is copied to the last one and added to the recent
 * list, the last one is only added to the list, and a recent one is only copied to the last.
 */
#pragma once

#include "connection/port/start_mode/settings/Last.h"
#include "connection/port/start_mode/settings/New.h"
#include "connection/port/start_mode/settings/Recent.h"
#include "connection/port/start_mode/settings/SerialPortBase.h"

namespace connection::port::start_mode::settings {

template <typename Mode>
class SerialPort;

template <>
class SerialPort<New> final : public SerialPortBase
{
public:
    using SerialPortBase::SerialPortBase;

    ::settings::connection::port::ISerialPort const& device() const override { return modes().newConnection(); }

    void save() override
    {
        // The kind is taken from the new connection's settings, whereas the recent mode below
        // names it outright.
        m_branch.switchLast(m_branch.source().newConnection().value());
        modes().lastConnection().set(modes().newConnection());
        m_branch.recent().add(modes().newConnection());
    }
};

template <>
class SerialPort<Last> final : public SerialPortBase
{
public:
    using SerialPortBase::SerialPortBase;

    ::settings::connection::port::ISerialPort const& device() const override { return modes().lastConnection(); }

    void save() override { m_branch.recent().add(modes().lastConnection()); }
};

template <>
class SerialPort<Recent> final : public SerialPortBase
{
public:
    SerialPort(::settings::connection::ISource& source, ::settings::connection::IPort& port, qint64 index)
        : SerialPortBase(source, port)
        , m_index(index)
    {
    }

    ::settings::connection::port::ISerialPort const& device() const override
    {
        // The entry is looked up at each call, so the result follows the list as it is at that
        // moment.
        return Branch::entryOr(m_branch.recent().serialPort(m_index), modes().lastConnection(), m_told);
    }

    void save() override
    {
        m_branch.switchLast(Branch::Source::SerialPort);
        modes().lastConnection().set(device());
    }

private:
    qint64 const m_index;
    // Lets the const device() write its debug line once for each start mode object.
    mutable bool m_told = false;
};

} // namespace connection::port::start_mode::settings
