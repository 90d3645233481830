#pragma once

#include "connection/scanner/bluetooth/info/Item.h"
#include "connection/scanner/bluetooth/info/Named.h"
#include "settings/ISettingValue.h"

namespace connection::scanner::bluetooth {

// The devices of one scan, as the user sees them: all of them, or only the
// named ones while the list mode says so (read at every use).
class Info
{
public:
    explicit Info(settings::ISettingValue<bool>& listMode);

    void add(QBluetoothDeviceInfo const& device);
    void clear();

    // Whether the last accepted device joined the list shown.
    bool shownAdded() const { return shown().added(); }
    int count() const { return shown().count(); }
    // The device at index of the list shown; an empty description outside it.
    QBluetoothDeviceInfo device(int index) const { return shown().device(index); }
    // "[err]" outside the list shown.
    QString deviceName(int index) const;
    QString deviceAddress(int index) const;

private:
    info::Item const& shown() const;

    settings::ISettingValue<bool>& m_listMode;
    info::Item m_all;
    info::Named m_named;
};

} // namespace connection::scanner::bluetooth
