#pragma once

#include "connection/port/Port.h"
#include "connection/port/start_mode/settings/IPort.h"

#include <QBluetoothSocket>
#include <QObject>
#include <QTimer>

#include <memory>

namespace settings::connection::port {
class IBluetooth;
}

namespace connection::port {

// A receiver over classic Bluetooth, through the serial-port profile.
class Bluetooth : public QObject, public Port
{
    Q_OBJECT

public:
    using Mode = start_mode::settings::IPort<settings::connection::port::IBluetooth>;

    Bluetooth(IObserver& observer, std::unique_ptr<Mode> mode);
    ~Bluetooth() override;

    void start() override;
    // The stop report comes from the socket once it is disconnected. Bytes
    // still waiting to be written get up to drainTimeout ms first.
    void stop() override;
    void send(QByteArray const& data) override;

    // Whether a device name and address are worth a connection attempt.
    static bool usable(QString const& name, QString const& address);

private:
    void stateChanged(QBluetoothSocket::SocketState state);
    void connected();
    void readyRead();
    void failed(QBluetoothSocket::SocketError error);
    void close();

    std::unique_ptr<Mode> const m_mode;
    QBluetoothSocket m_socket;
    QTimer m_drain;
};

} // namespace connection::port
