#pragma once

#include "connection/scanner/IBluetooth.h"
#include "connection/scanner/bluetooth/Info.h"
#include "connection/scanner/bluetooth/Permissions.h"

#include <QBluetoothDeviceInfo>
#include <QObject>

class QBluetoothDeviceDiscoveryAgent;

namespace settings::connection::port {
class IBluetooth;
}

namespace connection::scanner {

// Scans for Bluetooth devices and writes the one the user picks into the
// settings of the next new connection.
class Bluetooth : public QObject, public IBluetooth
{
    Q_OBJECT

public:
    Bluetooth(settings::ISettingValue<bool>& listMode, settings::connection::port::IBluetooth& settings);
    ~Bluetooth() override;

    void attachObserver(IBluetoothObserver* observer) override;
    int count() const override;
    QString deviceName(int index) const override;
    QString deviceAddress(int index) const override;
    void keepDevice(int index) override;
    void action() override;
    void requestState() override;

    // True for a device that only speaks Bluetooth LE and offers a service.
    static bool lowEnergy(QBluetoothDeviceInfo const& device);
    // Writes name, address, major class and the low-energy flag.
    static void save(settings::connection::port::IBluetooth& settings, QBluetoothDeviceInfo const& device);

signals:
    void saveDevice(QBluetoothDeviceInfo info);

private slots:
    // The discovery agent's reports.
    void discovered(QBluetoothDeviceInfo const& device);
    void failed(QString const& text);
    void finished();
    void canceled();

private:
    enum class End { None, Canceled, Error };

    void scan();
    void reportState();
    void devicesChanged();

    settings::connection::port::IBluetooth& m_settings;
    bluetooth::Info m_info;
    bluetooth::Permissions m_permissions;
    QBluetoothDeviceDiscoveryAgent* m_agent = nullptr; // child, created at the first scan
    bool m_scanActive = false;
    End m_end = End::None;
    QString m_error;
    IBluetoothObserver* m_observer = nullptr;
};

} // namespace connection::scanner
