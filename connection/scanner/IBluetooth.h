#pragma once

#include <QString>

namespace connection::scanner {

class IBluetoothObserver;

// Finds Bluetooth devices and remembers the one the user picks.
class IBluetooth
{
public:
    virtual ~IBluetooth() = default;

    // The observer is not owned; nullptr detaches it.
    virtual void attachObserver(IBluetoothObserver* observer) = 0;
    virtual int count() const = 0;
    virtual QString deviceName(int index) const = 0;
    virtual QString deviceAddress(int index) const = 0;
    // Writes the device at index into the new-connection settings.
    virtual void keepDevice(int index) = 0;
    // Starts a scan, or stops the running one.
    virtual void action() = 0;
    // Reports the state and error texts again.
    virtual void requestState() = 0;
};

} // namespace connection::scanner
