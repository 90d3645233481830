#pragma once

#include "connection/port/Port.h"
#include "connection/port/start_mode/settings/INetwork.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace connection::port {

// A device reached over TCP, directly or through an HTTP proxy.
class Network : public QObject, public Port
{
    Q_OBJECT

public:
    using Mode = start_mode::settings::INetwork;

    // How long opening may take before the attempt is given up.
    static constexpr int connectTimeout = 10000;
    // The most the socket takes in ahead of the reading. A device that sends
    // faster than the program reads waits in the system's buffers, and TCP
    // slows it down, instead of the program's memory growing.
    static constexpr qint64 readBufferSize = 4 * blocksPerTurn * blockSize;

    Network(IObserver& observer, std::unique_ptr<Mode> mode);
    ~Network() override;

    void start() override;
    void stop() override;
    void send(QByteArray const& data) override;

private:
    void stateChanged(QAbstractSocket::SocketState state);
    void failed(QAbstractSocket::SocketError error);
    void timedOut();
    // Reports text, closes and reports the stop.
    void fail(QString const& text);
    QString host() const;
    QString portText() const;

    std::unique_ptr<Mode> const m_mode;
    QTcpSocket m_socket;
    QTimer m_timeout;
};

} // namespace connection::port
