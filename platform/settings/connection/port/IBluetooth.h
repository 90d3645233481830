#pragma once

#include "settings/ISettingValue.h"

#include <QString>

namespace settings::connection::port {

// The Bluetooth device to connect to. lowEnergy() chooses the Bluetooth LE
// port over the classic serial-port profile.
class IBluetooth
{
public:
    virtual ~IBluetooth() = default;

    virtual ISettingValue<QString>& name() = 0;
    virtual ISettingValue<QString> const& name() const = 0;
    virtual ISettingValue<QString>& address() = 0;
    virtual ISettingValue<QString> const& address() const = 0;
    virtual ISettingValue<int>& deviceClass() = 0;
    virtual ISettingValue<int> const& deviceClass() const = 0;
    virtual ISettingValue<bool>& lowEnergy() = 0;
    virtual ISettingValue<bool> const& lowEnergy() const = 0;

    // A description of the device for the user, possibly empty.
    virtual QString info() const = 0;
    // Copies every value of other.
    virtual void set(IBluetooth const& other) = 0;
};

} // namespace settings::connection::port
