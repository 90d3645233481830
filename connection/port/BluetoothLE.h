#pragma once

#include "connection/port/Port.h"
#include "connection/port/start_mode/settings/IPort.h"

#include <QBluetoothDeviceInfo>
#include <QLowEnergyCharacteristic>
#include <QLowEnergyController>
#include <QLowEnergyDescriptor>
#include <QLowEnergyService>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace settings::connection::port {
class IBluetooth;
}

namespace connection::port {

// A receiver offering its serial data service over Bluetooth Low Energy:
// commands go to one characteristic, the output comes as notifications.
class BluetoothLE : public QObject, public Port
{
    Q_OBJECT

public:
    using Mode = start_mode::settings::IPort<settings::connection::port::IBluetooth>;

    // The receiver's data service.
    static constexpr quint16 dataService = 0x3A20;

    BluetoothLE(IObserver& observer, std::unique_ptr<Mode> mode);
    ~BluetoothLE() override;

    void start() override;
    // Writes still unconfirmed get up to drainTimeout ms before the close.
    void stop() override;
    void send(QByteArray const& data) override;

private:
    void discoveryFinished();
    void serviceStateChanged(QLowEnergyService::ServiceState state);
    void useCharacteristics();
    void written();
    void finishStop();
    void close();
    QString description() const;

    std::unique_ptr<Mode> const m_mode;
    QBluetoothDeviceInfo const m_device;
    QPointer<QLowEnergyController> m_controller; // child
    QPointer<QLowEnergyService> m_service;       // child
    QLowEnergyCharacteristic m_write;
    QLowEnergyDescriptor m_notify;
    int m_pending = 0; // characteristic writes not yet confirmed
    QTimer m_drain;
};

} // namespace connection::port
