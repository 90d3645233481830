/*
 * Gives the Bluetooth start modes their common way into the settings, from the two references down
 * to the new and last connection.
 */
#pragma once

#include "connection/port/start_mode/settings/Branch.h"
#include "connection/port/start_mode/settings/IPort.h"

namespace connection::port::start_mode::settings {

// What the Bluetooth start modes share: no authorization.
class BluetoothBase : public IPort<::settings::connection::port::IBluetooth>
{
public:
    BluetoothBase(::settings::connection::ISource& source, ::settings::connection::IPort& port)
        : m_branch(source, port)
    {
    }

    // The leading false tells that the two empty texts are no login.
    IObserver::authorization_t authorization() const override { return {false, {}, {}}; }

protected:
    ::settings::connection::port::IStartModes<::settings::connection::port::IBluetooth>& modes() const
    {
        return m_branch.port().bluetooth();
    }

    // Keeps references, so both settings objects must outlive the start mode.
    Branch const m_branch;
};

} // namespace connection::port::start_mode::settings
