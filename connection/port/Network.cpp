/*
 * Carries bytes over a TCP socket, through an HTTP proxy if the settings ask for one. start()
 * checks the port numbers, starts m_timeout and begins connecting; the outcome arrives later in
 * stateChanged(), failed() or timedOut(). Failures are gathered in fail(), which reports the error
 * and then the stop, while stop() reports only the stop. The timer runs only while connecting, and
 * each way out of that phase has to end it.
 */
#include "connection/port/Network.h"

#include "connection/port/network/PortNumber.h"
#include "settings/connection/port/INetwork.h"
#include "settings/connection/port/IProxy.h"

#include <QDebug>
#include <QNetworkProxy>

namespace connection::port {

Network::Network(IObserver& observer, std::unique_ptr<Mode> mode)
    : Port(observer)
    , m_mode(std::move(mode))
    , m_socket(this)
    , m_timeout(this)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(connectTimeout);
    // With 8 blocks a turn of 4086 bytes each, this comes to 4 * 8 * 4086 = 130752 bytes.
    m_socket.setReadBufferSize(readBufferSize);
    connect(&m_timeout, &QTimer::timeout, this, &Network::timedOut);
    connect(&m_socket, &QTcpSocket::stateChanged, this, &Network::stateChanged);
    connect(&m_socket, &QTcpSocket::readyRead, this, [this] { read(m_socket); });
    connect(&m_socket, &QTcpSocket::errorOccurred, this, &Network::failed);
}

Network::~Network()
{
    m_timeout.stop();
    // Cut off before the close, so that destroying the port reports neither an error nor a stop.
    m_socket.disconnect(this);
    if (m_socket.isOpen())
        m_socket.close();
}

void Network::start()
{
    if (m_socket.isOpen())
        m_socket.close();

    settings::connection::port::IProxy const& proxy = m_mode->proxy();
    if (proxy.enabled().value()) {
        QString const proxyPort = proxy.tcp().port().value();
        std::optional<quint16> const number = network::PortNumber::from(proxyPort);
        if (!number) {
            fail(QObject::tr("Incorrect proxy port: %1 (expected a number from 1 to 65535)").arg(proxyPort));
            return;
        }
        QNetworkProxy http(QNetworkProxy::HttpProxy, proxy.tcp().host().value(), *number);
        QString const login = proxy.tcp().login().value();
        QString const password = proxy.tcp().password().value();
        // Either one alone is enough to set both; credentials are left out only when both are
        // empty.
        if (!login.isEmpty() || !password.isEmpty()) {
            http.setUser(login);
            http.setPassword(password);
        }
        m_socket.setProxy(http);
    }

    // Checked before the timer starts, so a rejected port leaves no timeout behind to report a
    // second failure.
    std::optional<quint16> const number = network::PortNumber::from(portText());
    if (!number) {
        fail(QObject::tr("Incorrect port: %1 (expected a number from 1 to 65535)").arg(portText()));
        return;
    }
    // connectToHost() returns at once, so this timer is what limits the wait for an answer.
    m_timeout.start();
    m_socket.connectToHost(host(), *number, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

void Network::stop()
{
    // Stopped first, or a stop() while connecting could be followed by timedOut() and a second
    // stop report.
    m_timeout.stop();
    // A command sent just before closing (a reboot, say) still goes out.
    if (m_socket.state() == QAbstractSocket::ConnectedState)
        drain(m_socket);
    if (m_socket.isOpen())
        m_socket.close();
    stopOccured();
}

void Network::send(QByteArray const& data)
{
    if (m_socket.isOpen())
        write(m_socket, data);
}

void Network::stateChanged(QAbstractSocket::SocketState state)
{
    if (state == QAbstractSocket::ConnectingState) {
        messageOccured(QObject::tr("Connecting to %1:%2 ...").arg(host(), portText()));
    } else if (state == QAbstractSocket::ConnectedState) {
        m_timeout.stop();
        settings::connection::port::INetwork const& network = m_mode->device();
        QString description = network.info();
        if (description.isEmpty())
            description = settings::connection::port::ITcp::info(network.tcp());
        startOccured(description, *m_mode);
    }
}

void Network::failed(QAbstractSocket::SocketError error)
{
    // The wait in drain() can end in this error during stop(). Passing it to fail() would report
    // the stop twice, as stop() goes on to close and report by itself.
    if (error == QAbstractSocket::SocketTimeoutError)
        return;
    m_timeout.stop();
    qDebug() << error << m_socket.errorString();
    fail(m_socket.errorString());
}

void Network::timedOut()
{
    fail(QObject::tr("Cannot open the host: %1:%2").arg(host(), portText()));
}

// The order matters: the remaining bytes are read while the socket is open, the error goes out
// before the stop, and the stop is reported once the socket is closed.
void Network::fail(QString const& text)
{
    // What the device sent before it went away still counts.
    if (m_socket.isOpen())
        readRest(m_socket);
    errorOccured(text);
    if (m_socket.isOpen())
        m_socket.close();
    stopOccured();
}

QString Network::host() const
{
    return m_mode->device().tcp().host().value();
}

QString Network::portText() const
{
    return m_mode->device().tcp().port().value();
}

} // namespace connection::port
