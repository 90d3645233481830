#include "connection/port/SerialPort.h"

#include "connection/port/serial_port/Line.h"
#include "connection/port/serial_port/Output.h"
#include "settings/connection/port/ISerialPort.h"

#include <QDebug>
#include <QFileInfo>
#include <QMetaEnum>

namespace connection::port {

SerialPort::SerialPort(IObserver& observer, std::unique_ptr<Mode> mode)
    : Port(observer)
    , m_mode(std::move(mode))
    , m_port(this)
{
    connect(&m_port, &QSerialPort::readyRead, this, [this] { read(m_port); });
    connect(&m_port, &QSerialPort::errorOccurred, this, &SerialPort::failed);
}

SerialPort::~SerialPort()
{
    m_port.disconnect(this);
    if (m_port.isOpen())
        m_port.close();
}

void SerialPort::start()
{
    using serial_port::Line;
    if (m_port.isOpen())
        m_port.close();

    settings::connection::port::ISerialPort const& line = m_mode->device();
    m_port.setPortName(line.portName().value());
    m_port.setBaudRate(Line::baudRate(line.baudRate().text().value()), QSerialPort::AllDirections);
    m_port.setDataBits(Line::dataBits(line.dataBits().text().value()));
    QString const parity = line.parity().text().value();
    m_port.setParity(Line::parity(line.parity().indexOf(parity), parity));
    QString const stopBits = line.stopBits().text().value();
    m_port.setStopBits(Line::stopBits(line.stopBits().indexOf(stopBits), stopBits));
    QString const flowControl = line.flowControl().text().value();
    m_port.setFlowControl(Line::flowControl(line.flowControl().indexOf(flowControl), flowControl));

    if (m_port.open(QIODevice::ReadWrite)) {
        QString description = line.info();
        if (description.isEmpty())
            description = settings::connection::port::ISerialPort::sinfo(line);
        startOccured(description, *m_mode);
        return;
    }
    if (m_port.isOpen())
        m_port.close();
    stopOccured();
}

void SerialPort::stop()
{
    // A command sent just before closing (a reboot, say) still goes out, and
    // at the line's settings: closing restores the settings the line had
    // before, so it waits until the bytes have left the driver too.
    QDeadlineTimer const deadline(drainTimeout);
    drain(m_port, deadline);
    if (m_port.isOpen()) {
        // What the line has not taken by then (held by flow control, or a
        // device that reads nothing) is dropped with the close: the device
        // never gets it, and the user is told.
        qint64 const held = m_port.bytesToWrite();
        std::optional<qint64> const dropped = serial_port::Output::drain(int(m_port.handle()), deadline);
        m_port.close();
        if (held > 0 || dropped) {
            qDebug() << "serial line: output not sent in time, dropped:" << held + dropped.value_or(0) << "bytes";
            errorOccured(QObject::tr("Serial port %1 was closed before the last command had left: the device did not get it")
                             .arg(m_port.portName()));
        }
    }
    stopOccured();
}

void SerialPort::send(QByteArray const& data)
{
    if (m_port.isOpen())
        write(m_port, data);
}

void SerialPort::failed(QSerialPort::SerialPortError error)
{
    // Only waiting for the output on closing can time out; the close goes on
    // and reports its stop itself.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    qDebug() << QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error) << m_port.errorString();
    errorOccured(failure(error));
    if (m_port.isOpen())
        m_port.close();
    stopOccured();
}

QString SerialPort::failure(QSerialPort::SerialPortError error) const
{
    QString const name = m_port.portName();
    if (name.isEmpty())
        return QObject::tr("No serial port is chosen");
    // Where the port lives: a name without a path is a device under /dev.
    QString const path = name.startsWith(QLatin1Char('/')) ? name : QStringLiteral("/dev/") + name;
    switch (error) {
    case QSerialPort::DeviceNotFoundError:
        return QObject::tr("Serial port %1 not found").arg(name);
    case QSerialPort::PermissionError:
        // Refused although the device may be opened: another program has it.
        if (QFileInfo(path).isReadable() && QFileInfo(path).isWritable())
            return QObject::tr("Serial port %1 is busy: another program is using it").arg(name);
        return QObject::tr("No permission to open serial port %1").arg(name);
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError:
    case QSerialPort::WriteError:
        if (!QFileInfo::exists(path))
            return QObject::tr("Serial port %1 was removed").arg(name);
        // A read that finds the line gone (a hung-up line reads as empty)
        // leaves the system's error of some earlier call: no text of it.
        if (error == QSerialPort::ResourceError)
            return QObject::tr("Serial port %1 is no longer available").arg(name);
        if (error == QSerialPort::ReadError)
            return QObject::tr("Can not read from serial port %1").arg(name);
        return QObject::tr("Can not write to serial port %1: %2").arg(name, m_port.errorString());
    default:
        return QObject::tr("Serial port %1: %2").arg(name, m_port.errorString());
    }
}

} // namespace connection::port
