#pragma once

#include "connection/IScanner.h"
#include "connection/model/ConnectionSource.h"
#include "connection/model/Port.h"
#include "connection/model/Recent.h"

#include <QObject>

#include <memory>

namespace settings {
class IConnection;
}

namespace connection {

// The connection page: the kind of the new connection, descriptions of the
// new and the last connection, the recent list and the port editors.
class Model : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString newConnect READ newConnect NOTIFY newConnectChanged)
    Q_PROPERTY(QString currentConnection READ currentConnection NOTIFY currentConnectionChanged)
    Q_PROPERTY(QString currentConnectionType READ currentConnectionType NOTIFY currentConnectionTypeChanged)
    Q_PROPERTY(connection::model::ConnectionSource::enum_t source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(connection::model::Recent* recent READ recent CONSTANT)
    Q_PROPERTY(connection::model::Port* port READ port CONSTANT)

public:
    using Source = model::ConnectionSource::enum_t;

    Model(std::unique_ptr<IScanner> scanner, settings::IConnection& settings);
    ~Model() override;

    QString const& newConnect() const { return m_newConnect; }
    QString const& currentConnection() const { return m_currentConnection; }
    QString const& currentConnectionType() const { return m_currentConnectionType; }
    Source source() const;
    // Stores the kind; every write is announced.
    void setSource(Source source);
    model::Recent* recent() { return &m_recent; }
    model::Port* port() { return &m_port; }

    // Whether the last connection is of that kind.
    Q_INVOKABLE bool serialPort() const;
    Q_INVOKABLE bool bluetooth() const;
    Q_INVOKABLE bool network() const;
    Q_INVOKABLE bool portSource(connection::model::ConnectionSource::enum_t kind) const;

signals:
    // Emitted by the views: describe the new or the last connection again.
    void updateNew();
    void updateCurrent();
    void newConnectChanged();
    void currentConnectionChanged();
    void currentConnectionTypeChanged();
    void sourceChanged();

private:
    int lastKind() const;
    // The description of the new (last false) or last connection of a kind.
    QString info(int kind, bool last) const;
    static QString infoType(int kind);

    std::unique_ptr<IScanner> const m_scanner;
    settings::IConnection& m_settings;
    model::Recent m_recent;
    model::Port m_port;
    QString m_newConnect;
    QString m_currentConnection;
    QString m_currentConnectionType;
};

} // namespace connection
