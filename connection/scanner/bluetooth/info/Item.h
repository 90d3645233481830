#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QList>

namespace connection::scanner::bluetooth::info {

// The list of every device found by a scan. Devices are told apart by their
// address, so receivers that share a name, and devices without a name, are
// all kept.
class Item
{
public:
    virtual ~Item() = default;

    // Adds a device not listed yet; false (and the flag untouched) when its
    // address is already there.
    bool accept(QBluetoothDeviceInfo const& device);

    // Whether the last accepted device was added to this list.
    bool added() const { return m_added; }
    int count() const { return int(m_devices.size()); }
    // The device at index, or an empty description (with a debug line).
    QBluetoothDeviceInfo device(int index) const;
    void clear();

protected:
    QList<QBluetoothDeviceInfo> m_devices;
    bool m_added = false;
};

} // namespace connection::scanner::bluetooth::info
