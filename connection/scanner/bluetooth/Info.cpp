/*
 * Feeds the devices of a scan into a full list and a named one, and answers each query from the
 * list that the mode picks at that moment.
 */
#include "connection/scanner/bluetooth/Info.h"

namespace connection::scanner::bluetooth {

Info::Info(settings::ISettingValue<bool>& listMode)
    : m_listMode(listMode)
{
}

void Info::add(QBluetoothDeviceInfo const& device)
{
    // The named list does no duplicate check of its own, so a repeated address must stop here.
    if (!m_all.accept(device))
        return;
    m_named.offer(device);
}

void Info::clear()
{
    m_all.clear();
    m_named.clear();
}

QString Info::deviceName(int index) const
{
    if (index < 0 || index >= count()) {
        shown().device(index); // writes the debug line
        return QStringLiteral("[err]");
    }
    return shown().device(index).name();
}

QString Info::deviceAddress(int index) const
{
    return shown().device(index).address().toString();
}

info::Item const& Info::shown() const
{
    if (m_listMode.value())
        return m_named;
    return m_all;
}

} // namespace connection::scanner::bluetooth
