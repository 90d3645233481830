#pragma once

#include "communication/IDevice.h"
#include "communication/IDeviceObserver.h"
#include "connection/IInstance.h"
#include "connection/IObserver.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace receiver {
class IProtocol;
class Signals;
}

namespace communication {
class TerminalSwitch;
}

namespace settings {
class IConnection;
}

// The one live connection and the device search on it. Connection events
// become hub signals, the hub's send goes to the open port, and the hub's
// signals are re-emitted for the main model. While the terminal switch is on,
// an opened port skips the search: the connection counts as connected at
// once, in the terminal mode, and the device's NMEA sentences reach the hub
// without anything being sent to it.
class Communication : public QObject, public connection::IObserver, public communication::IDeviceObserver
{
    Q_OBJECT

public:
    Communication(receiver::Signals& hub, settings::IConnection& connection);
    Communication(receiver::Signals& hub, settings::IConnection& connection, communication::TerminalSwitch& terminal);
    ~Communication() override;

    void openNewPort();
    void openLastPort();
    void openRecentPort(qint64 index);
    // False when the port reported an error while closing: what was sent
    // last did not reach the device.
    bool closeCurrentPort();

    void startOccured(authorization_t const& authorization) override;
    void stopOccured() override;
    void errorOccured(QString const& text) override;
    void messageOccured(QString const& text) override;
    void rawDataReceived(QByteArray const& data) override;

    void deviceFound() override;
    void deviceNotFound() override;

signals:
    void connected();
    void disconnected();
    void responsed_ex(QByteArray value, QByteArray prefix);
    void responsedRawData(QByteArray value);
    void error_ex(QString value);
    void message_ex(QString value);
    void downloadMode(bool value);

private:
    receiver::Signals& m_hub;
    std::unique_ptr<connection::IInstance> m_connection;
    std::unique_ptr<communication::IDevice> m_device;
    communication::TerminalSwitch* m_terminal = nullptr;
    // The listener of the terminal mode while it is in force.
    std::unique_ptr<receiver::IProtocol> m_terminalProtocol;
    // Counts port starts and stops, so that a stop queued for one port never
    // reaches the next.
    quint64 m_portGeneration = 0;
    bool m_closing = false;
    bool m_closeFailed = false;
};
