/*
 * Adds to the inherited list only the devices whose name says more than their address.
 */
#include "connection/scanner/bluetooth/info/Named.h"

namespace connection::scanner::bluetooth::info {

bool Named::isNamed(QBluetoothDeviceInfo const& device)
{
    QString name = device.name();
    if (name.isEmpty())
        return false;
    // A name "AA-BB-CC-DD-EE-FF" becomes "AA:BB:CC:DD:EE:FF" and then matches the address.
    name.replace(QLatin1Char('-'), QLatin1Char(':'));
    return !name.contains(device.address().toString(), Qt::CaseInsensitive);
}

void Named::offer(QBluetoothDeviceInfo const& device)
{
    m_added = false;
    if (!isNamed(device))
        return;
    m_devices.append(device);
    m_added = true;
}

} // namespace connection::scanner::bluetooth::info
