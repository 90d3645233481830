/*
 * Turns the stored connection settings into the texts and port editors that the connection page
 * shows. The constructor builds the recent list and the editors on those settings and then wires
 * the signals: an edit raises paramUpdated in m_port, which raises updateNew, which describes the
 * new connection again. The last connection is described only on updateCurrent. The constructor
 * emits neither signal, so the three texts stay empty until one is raised.
 */
#include "connection/Model.h"

#include "settings/IConnection.h"

#include <QDebug>

namespace connection {

// m_scanner is declared before m_port, so it exists when m_port takes a reference to it and is
// destroyed after m_port.
Model::Model(std::unique_ptr<IScanner> scanner, settings::IConnection& settings)
    : m_scanner(std::move(scanner))
    , m_settings(settings)
    , m_recent(settings.port().recent())
    , m_port(settings.port(), *m_scanner)
{
    // These members are destroyed before the QObject base and leave its child list then, so having
    // a parent does not delete them twice.
    m_recent.setParent(this);
    m_port.setParent(this);
    connect(this, &Model::updateNew, this, [this] {
        m_newConnect = info(m_settings.source().newConnection().value(), false);
        emit newConnectChanged();
    });
    connect(this, &Model::updateCurrent, this, [this] {
        // Before the first connection nothing describes a last one: the
        // default kind would name a connection never made.
        bool const stored = m_settings.source().hasLastConnection();
        int const kind = lastKind();
        m_currentConnection = stored ? info(kind, true) : QString();
        m_currentConnectionType = stored ? infoType(kind) : QString();
        emit currentConnectionChanged();
        emit currentConnectionTypeChanged();
    });
    connect(&m_port, &model::Port::paramUpdated, this, &Model::updateNew);
}

Model::~Model() = default;

Model::Source Model::source() const
{
    return Source(m_settings.source().newConnection().value());
}

void Model::setSource(Source source)
{
    // The cast relies on both enums numbering the kinds alike.
    m_settings.source().newConnection().setValue(settings::connection::ISource::Source(source));
    emit sourceChanged();
}

bool Model::serialPort() const
{
    return portSource(model::ConnectionSource::SerialPort);
}

bool Model::bluetooth() const
{
    return portSource(model::ConnectionSource::Bluetooth);
}

bool Model::network() const
{
    return portSource(model::ConnectionSource::Network);
}

bool Model::portSource(model::ConnectionSource::enum_t kind) const
{
    return lastKind() == kind;
}

int Model::lastKind() const
{
    return m_settings.source().lastConnection().value();
}

QString Model::info(int kind, bool last) const
{
    auto& port = m_settings.port();
    auto pick = [last](auto& modes) -> auto& { return last ? modes.lastConnection() : modes.newConnection(); };
    switch (kind) {
    case model::ConnectionSource::SerialPort:
        return pick(port.serialPort()).info();
    case model::ConnectionSource::Bluetooth:
        return pick(port.bluetooth()).info();
    case model::ConnectionSource::Network:
        // A network description is two texts joined: the end point's, then the proxy's.
        return pick(port.network()).info() + pick(port.proxy()).info();
    default:
        return {};
    }
}

// Translated at the call, so m_currentConnectionType changes language only at the next
// updateCurrent.
QString Model::infoType(int kind)
{
    switch (kind) {
    case model::ConnectionSource::SerialPort:
        return tr("Serial Port");
    case model::ConnectionSource::Bluetooth:
        return tr("Bluetooth");
    case model::ConnectionSource::Network:
        return tr("Network");
    default:
        qDebug() << "unknown connection kind" << kind;
        return {};
    }
}

} // namespace connection
