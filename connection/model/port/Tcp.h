#pragma once

#include <QObject>

namespace settings::connection::port {
class ITcp;
}

namespace connection::model::port {

// A TCP end point of the next new connection; every edit is stored at once.
class Tcp : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString host READ host WRITE setHost NOTIFY hostChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(QString login READ login WRITE setLogin NOTIFY loginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)

public:
    explicit Tcp(settings::connection::port::ITcp& tcp, QObject* parent = nullptr);

    QString host() const { return m_host; }
    void setHost(QString const& host);
    QString port() const { return m_port; }
    void setPort(QString const& port);
    QString login() const { return m_login; }
    void setLogin(QString const& login);
    QString password() const { return m_password; }
    void setPassword(QString const& password);

signals:
    void hostChanged();
    void portChanged();
    void loginChanged();
    void passwordChanged();
    // The host or the port changed: the description of the connection too.
    void paramUpdated();

private:
    settings::connection::port::ITcp& m_tcp;
    QString m_host;
    QString m_port;
    QString m_login;
    QString m_password;
};

} // namespace connection::model::port
