/*
 * Edits one stored end point through local copies, read once at construction. A setter changes the
 * copy and emits its signal; the handler connected in the constructor then writes the copy to the
 * settings.
 */
#include "connection/model/port/Tcp.h"

#include "settings/connection/port/ITcp.h"

namespace connection::model::port {

Tcp::Tcp(settings::connection::port::ITcp& tcp, QObject* parent)
    : QObject(parent)
    , m_tcp(tcp)
    , m_host(tcp.host().value())
    , m_port(tcp.port().value())
    , m_login(tcp.login().value())
    , m_password(tcp.password().value())
{
    // Stored first, then announced: paramUpdated leads to a new description, which is read from
    // the settings.
    connect(this, &Tcp::hostChanged, this, [this] {
        m_tcp.host().setValue(m_host);
        emit paramUpdated();
    });
    connect(this, &Tcp::portChanged, this, [this] {
        m_tcp.port().setValue(m_port);
        emit paramUpdated();
    });
    // Login and password are stored without paramUpdated, so editing them does not renew the
    // description.
    connect(this, &Tcp::loginChanged, this, [this] { m_tcp.login().setValue(m_login); });
    connect(this, &Tcp::passwordChanged, this, [this] { m_tcp.password().setValue(m_password); });
}

void Tcp::setHost(QString const& host)
{
    // An unchanged text ends here, which also stops a two-way binding from looping.
    if (host == m_host)
        return;
    m_host = host;
    emit hostChanged();
}

void Tcp::setPort(QString const& port)
{
    if (port == m_port)
        return;
    m_port = port;
    emit portChanged();
}

void Tcp::setLogin(QString const& login)
{
    if (login == m_login)
        return;
    m_login = login;
    emit loginChanged();
}

void Tcp::setPassword(QString const& password)
{
    if (password == m_password)
        return;
    m_password = password;
    emit passwordChanged();
}

} // namespace connection::model::port
