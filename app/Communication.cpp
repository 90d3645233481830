#include "Communication.h"

#include "communication/Device.h"
#include "communication/TerminalSwitch.h"
#include "connection/Instance.h"
#include "nmea/protocol/Passive.h"
#include "receiver/Signals.h"
#include "receiver/StatusText.h"

Communication::Communication(receiver::Signals& hub, settings::IConnection& connection,
                             communication::TerminalSwitch& terminal)
    : Communication(hub, connection)
{
    m_terminal = &terminal;
}

Communication::Communication(receiver::Signals& hub, settings::IConnection& connection)
    : m_hub(hub)
    , m_connection(std::make_unique<connection::Instance>(connection, *this))
    , m_device(std::make_unique<communication::Device>(hub, connection, *this))
{
    connect(&m_hub, &receiver::Signals::send, this, [this](QByteArray const& bytes) { m_connection->send(bytes); });
    connect(&m_hub, &receiver::Signals::connected, this, &Communication::connected);
    connect(&m_hub, &receiver::Signals::error, this, &Communication::error_ex);
    connect(&m_hub, &receiver::Signals::message, this, &Communication::message_ex);
    connect(&m_hub, &receiver::Signals::responsed, this, &Communication::responsed_ex);
    connect(&m_hub, &receiver::Signals::responsedRawData, this, &Communication::responsedRawData);
    connect(&m_hub, &receiver::Signals::disconnected, this, &Communication::disconnected);
    connect(&m_hub, &receiver::Signals::downloadMode, this, &Communication::downloadMode);
}

Communication::~Communication()
{
    // The search and its protocol first, then the connection.
    m_terminalProtocol.reset();
    m_device.reset();
    m_connection.reset();
}

void Communication::openNewPort()
{
    m_connection->startNew();
}

void Communication::openLastPort()
{
    m_connection->startLast();
}

void Communication::openRecentPort(qint64 index)
{
    m_connection->startRecent(index);
}

bool Communication::closeCurrentPort()
{
    m_closing = true;
    m_closeFailed = false;
    m_connection->stop();
    m_closing = false;
    return !m_closeFailed;
}

void Communication::startOccured(authorization_t const& authorization)
{
    ++m_portGeneration;
    if (m_terminal && m_terminal->on()) {
        // The terminal mode takes the connection as it is: no search, no
        // request. The hub's connected() stays silent, since no device was
        // recognised and its listeners would ask the device.
        m_terminalProtocol = std::make_unique<nmea::protocol::Passive>(m_hub);
        m_terminal->setActive(true);
        emit connected();
        return;
    }
    m_device->find(authorization);
}

void Communication::stopOccured()
{
    ++m_portGeneration;
    if (m_device)
        m_device->reset();
    m_terminalProtocol.reset();
    if (m_terminal)
        m_terminal->setActive(false);
    emit m_hub.disconnected();
}

void Communication::errorOccured(QString const& text)
{
    m_closeFailed = m_closeFailed || m_closing;
    emit m_hub.error(text);
}

void Communication::messageOccured(QString const& text)
{
    emit m_hub.message(text);
}

void Communication::rawDataReceived(QByteArray const& data)
{
    emit m_hub.responsedRawData(data);
}

void Communication::deviceFound()
{
    emit m_hub.connected();
}

void Communication::deviceNotFound()
{
    emit m_hub.error(receiver::StatusText::made([] { return QObject::tr("A suitable receiver was not found"); }));
    // The verdict may come while the port is still reporting its start (no
    // protocol to try at all): the port is stopped from the event loop, and
    // only if it is still the same port.
    quint64 const generation = m_portGeneration;
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == m_portGeneration && m_connection)
                m_connection->stop();
        },
        Qt::QueuedConnection);
}
