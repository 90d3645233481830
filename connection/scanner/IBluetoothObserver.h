#pragma once

#include <QString>

namespace connection::scanner {

// Listens to the Bluetooth scanner: the page's device list model.
class IBluetoothObserver
{
public:
    virtual ~IBluetoothObserver() = default;

    virtual void devicesChangeOccured() = 0;
    virtual void stateChangeOccured(QString const& text) = 0;
    virtual void errorChangeOccured(QString const& text) = 0;
};

} // namespace connection::scanner
