/*
 * Builds the port editors and joins their signals. An edit that can alter the description of the
 * new connection leaves as a single paramUpdated, while update travels the other way, down to the
 * serial parameters.
 */
#include "connection/model/Port.h"

#include "connection/IScanner.h"
#include "settings/connection/IPort.h"

namespace connection::model {

Port::Port(settings::connection::IPort& settings, IScanner& scanner, QObject* parent)
    : QObject(parent)
    , m_bluetooth(scanner.bluetooth(), settings.scanner().bluetooth().listMode(), this)
    , m_serialPort(settings.serialPort().newConnection(), scanner.serialPort(), this)
    , m_network(settings.network().newConnection(), this)
    , m_proxy(settings.proxy().newConnection(), this)
{
    connect(this, &Port::update, &m_serialPort, &port::SerialPort::update);
    connect(&m_serialPort, &port::SerialPort::paramUpdated, this, &Port::paramUpdated);
    // Raised only when a device was stored, not when the selection is merely cleared.
    connect(&m_bluetooth, &port::Bluetooth::deviceKeeped, this, &Port::paramUpdated);
    connect(&m_network, &port::Network::paramUpdated, this, &Port::paramUpdated);
    connect(&m_proxy, &port::Proxy::paramUpdated, this, &Port::paramUpdated);
}

} // namespace connection::model
