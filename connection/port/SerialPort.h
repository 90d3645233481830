#pragma once

#include "connection/port/Port.h"
#include "connection/port/start_mode/settings/IPort.h"

#include <QObject>
#include <QSerialPort>

#include <memory>

namespace settings::connection::port {
class ISerialPort;
}

namespace connection::port {

// A device on a serial line.
class SerialPort : public QObject, public Port
{
    Q_OBJECT

public:
    using Mode = start_mode::settings::IPort<settings::connection::port::ISerialPort>;

    SerialPort(IObserver& observer, std::unique_ptr<Mode> mode);
    ~SerialPort() override;

    void start() override;
    void stop() override;
    void send(QByteArray const& data) override;

private:
    void failed(QSerialPort::SerialPortError error);
    // The error as the user reads it: the port's name and what happened.
    QString failure(QSerialPort::SerialPortError error) const;

    std::unique_ptr<Mode> const m_mode;
    QSerialPort m_port;
};

} // namespace connection::port
