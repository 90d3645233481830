/*
 * Keeps devices in the order they were found, one entry per address.
 */
#include "connection/scanner/bluetooth/info/Item.h"

#include <QDebug>

#include <algorithm>

namespace connection::scanner::bluetooth::info {

bool Item::accept(QBluetoothDeviceInfo const& device)
{
    auto const sameAddress = [&device](QBluetoothDeviceInfo const& known) {
        return known.address() == device.address();
    };
    // The first description of an address stays: a later report of the same device, even one with
    // a name it lacked before, is dropped.
    if (std::any_of(m_devices.cbegin(), m_devices.cend(), sameAddress))
        return false;
    m_devices.append(device);
    m_added = true;
    return true;
}

QBluetoothDeviceInfo Item::device(int index) const
{
    if (index < 0 || index >= m_devices.size()) {
        qDebug() << "bluetooth device index out of range:" << index << "of" << m_devices.size();
        return {};
    }
    return m_devices.at(index);
}

void Item::clear()
{
    m_devices.clear();
    // Reset with the list, so the flag does not speak of a device that is gone.
    m_added = false;
}

} // namespace connection::scanner::bluetooth::info
