/*
 * Gives the serial start modes their common way into the settings, from the two references down to
 * the new and last connection.
 */
#pragma once

#include "connection/port/start_mode/settings/Branch.h"
#include "connection/port/start_mode/settings/IPort.h"

namespace connection::port::start_mode::settings {

// What the serial start modes share: no authorization.
class SerialPortBase : public IPort<::settings::connection::port::ISerialPort>
{
public:
    SerialPortBase(::settings::connection::ISource& source, ::settings::connection::IPort& port)
        : m_branch(source, port)
    {
    }

    // Both texts are empty, and the leading false marks them as not given.
    IObserver::authorization_t authorization() const override { return {false, {}, {}}; }

protected:
    ::settings::connection::port::IStartModes<::settings::connection::port::ISerialPort>& modes() const
    {
        return m_branch.port().serialPort();
    }

    // Const itself, yet it hands out non-const references, through which save() writes.
    Branch const m_branch;
};

} // namespace connection::port::start_mode::settings
