/*
 * Carries bytes to and from a Bluetooth device over an RFCOMM socket and turns the socket's
 * signals into reports to the observer. start() only begins the connection; connected() reports it
 * once the socket is open. stop() closes at once or, with bytes still unwritten, starts m_drain,
 * and then the last bytesWritten or the timeout closes. The running timer doubles as the sign that
 * a stop is under way. The stop itself is reported from the socket's disconnected signal.
 */
#include "connection/port/Bluetooth.h"

#include "settings/connection/port/IBluetooth.h"

#include <QBluetoothAddress>
#include <QBluetoothUuid>
#include <QDebug>

namespace connection::port {

Bluetooth::Bluetooth(IObserver& observer, std::unique_ptr<Mode> mode)
    : Port(observer)
    , m_mode(std::move(mode))
    , m_socket(QBluetoothServiceInfo::RfcommProtocol, this)
{
    m_drain.setSingleShot(true);
    m_drain.setInterval(drainTimeout);
    connect(&m_drain, &QTimer::timeout, this, &Bluetooth::close);
    // Ends the drain early, as soon as nothing is left to write. Outside a drain the timer is
    // inactive, so an empty buffer closes nothing.
    connect(&m_socket, &QBluetoothSocket::bytesWritten, this, [this] {
        if (m_drain.isActive() && m_socket.bytesToWrite() == 0)
            close();
    });
    connect(&m_socket, &QBluetoothSocket::stateChanged, this, &Bluetooth::stateChanged);
    connect(&m_socket, &QBluetoothSocket::connected, this, &Bluetooth::connected);
    connect(&m_socket, &QBluetoothSocket::readyRead, this, &Bluetooth::readyRead);
    connect(&m_socket, &QBluetoothSocket::disconnected, this, [this] {
        qInfo() << "QBluetoothSocket::disconnected";
        stopOccured();
    });
    connect(&m_socket, &QBluetoothSocket::errorOccurred, this, &Bluetooth::failed);
}

Bluetooth::~Bluetooth()
{
    // No waiting here: whatever is still unwritten is dropped.
    if (m_socket.state() != QBluetoothSocket::SocketState::UnconnectedState) {
        qInfo() << "Bluetooth::stop" << m_socket.peerName() << m_socket.peerAddress().toString();
        close();
    }
    // Cut off only after close(), so that a disconnected signal sent during the close still
    // reports the stop. Without the cut, a later signal could reach the handlers while members are
    // being destroyed: m_drain goes before m_socket.
    m_socket.disconnect(this);
}

bool Bluetooth::usable(QString const& name, QString const& address)
{
    // The name is required too, although the connection is made by the address alone and the name
    // serves the messages.
    return !name.isEmpty() && !address.isEmpty() && address != QLatin1String("00:00:00:00:00:00");
}

void Bluetooth::start()
{
    settings::connection::port::IBluetooth const& device = m_mode->device();
    QString const name = device.name().value();
    QString const address = device.address().value();
    if (!usable(name, address)) {
        errorOccured(QObject::tr("Incorrect bluetooth initialization: name = %1, address = %2").arg(name, address));
        return;
    }
    qInfo() << "Bluetooth::start:" << name << address;
    m_socket.connectToService(QBluetoothAddress(address),
                              QBluetoothUuid(QBluetoothUuid::ServiceClassUuid::SerialPort),
                              QIODevice::ReadWrite);
}

void Bluetooth::stop()
{
    qInfo() << "Bluetooth::stop" << m_socket.peerName() << m_socket.peerAddress().toString();
    // A second stop() with bytes still waiting starts the full drain time again.
    if (m_socket.state() == QBluetoothSocket::SocketState::ConnectedState && m_socket.bytesToWrite() > 0) {
        // A command sent just before closing (a reboot, say) still goes out.
        m_drain.start();
        return;
    }
    close();
}

void Bluetooth::send(QByteArray const& data)
{
    // Nothing new is accepted during a drain, or the buffer might not empty before the timeout.
    if (m_socket.isOpen() && !m_drain.isActive())
        write(m_socket, data);
}

void Bluetooth::stateChanged(QBluetoothSocket::SocketState state)
{
    qInfo() << "SocketState" << state;
    QString const name = m_mode->device().name().value();
    if (state == QBluetoothSocket::SocketState::ServiceLookupState)
        messageOccured(QObject::tr("%1 searching...").arg(name));
    else if (state == QBluetoothSocket::SocketState::ConnectingState)
        messageOccured(QObject::tr("Connecting to %1 ...").arg(name));
}

void Bluetooth::connected()
{
    if (!m_socket.isOpen())
        return;
    settings::connection::port::IBluetooth const& device = m_mode->device();
    QString description = device.info();
    if (description.isEmpty())
        description = device.name().value();
    startOccured(description, *m_mode);
}

void Bluetooth::readyRead()
{
    // The receiver's output is passed on in whole lines.
    if (m_socket.isOpen() && m_socket.canReadLine())
        read(m_socket);
}

void Bluetooth::failed(QBluetoothSocket::SocketError error)
{
    qInfo() << "SocketError" << error << m_socket.errorString();
    if (error == QBluetoothSocket::SocketError::NoSocketError)
        return;
    // A network error that leaves the socket connected is only logged; in another state the same
    // error is reported and stops the port.
    if (error == QBluetoothSocket::SocketError::NetworkError
        && m_socket.state() == QBluetoothSocket::SocketState::ConnectedState)
        return;
    errorOccured(m_socket.errorString());
    stop();
}

void Bluetooth::close()
{
    // The timer goes first, so that neither its timeout nor a late bytesWritten calls close() a
    // second time.
    m_drain.stop();
    m_socket.disconnectFromService();
    m_socket.close();
}

} // namespace connection::port
