#pragma once

#include "connection/scanner/IBluetoothObserver.h"
#include "settings/ISettingValue.h"

#include <QObject>

namespace connection::scanner {
class IBluetooth;
}

namespace connection::model::port {

// The Bluetooth device list of the connection page; the device picked is
// written into the settings of the next new connection.
class Bluetooth : public QObject, public scanner::IBluetoothObserver
{
    Q_OBJECT
    Q_PROPERTY(qsizetype selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int devices READ devices NOTIFY devicesChanged)
    Q_PROPERTY(QString state READ state NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool filter READ filter WRITE setFilter NOTIFY filterChanged)

public:
    // listMode: true lists only the devices with a name.
    Bluetooth(scanner::IBluetooth& scanner, settings::ISettingValue<bool>& listMode, QObject* parent = nullptr);
    ~Bluetooth() override;

    qsizetype selectedIndex() const { return m_selectedIndex; }
    // Every write is announced; a row of the list also stores that device.
    void setSelectedIndex(qsizetype index);
    int devices() const;
    QString state() const;
    QString error() const { return m_error; }
    bool filter() const { return m_listMode.value(); }
    void setFilter(bool filter);

    Q_INVOKABLE QString deviceName(int index) const;
    Q_INVOKABLE QString deviceAddress(int index) const;

    void devicesChangeOccured() override;
    void stateChangeOccured(QString const& text) override;
    void errorChangeOccured(QString const& text) override;

signals:
    // Emitted by the views: start or stop a scan; report the texts again.
    void action();
    void requestState();
    void selectedIndexChanged();
    void devicesChanged();
    void stateChanged();
    void errorChanged();
    // A device was stored for the next new connection.
    void deviceKeeped();
    void filterChanged();

private:
    void unselect();

    scanner::IBluetooth& m_scanner;
    settings::ISettingValue<bool>& m_listMode;
    qsizetype m_selectedIndex = -1;
    QString m_state;
    bool m_stateKnown = false;
    QString m_error;
};

} // namespace connection::model::port
