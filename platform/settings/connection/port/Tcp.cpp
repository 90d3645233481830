/*
 * Binds the four text values of a TCP end point to keys below one group. The accessors hand out
 * the stored values themselves, so a caller changes a setting through the returned reference,
 * while set() copies all four from another end point and snapshot() collects them into a map.
 */
#include "settings/connection/port/Tcp.h"

namespace settings::connection::port {

namespace {

// Shared by the constructor and snapshot(); after renaming one, values stored under the old key
// are no longer found.
QString const keyHost = QStringLiteral("host");
QString const keyPort = QStringLiteral("port");
QString const keyLogin = QStringLiteral("login");
QString const keyPassword = QStringLiteral("password");

} // namespace

Tcp::Tcp(Storage& storage, QString const& group)
    : host_(storage, Storage::key(group, keyHost))
    , port_(storage, Storage::key(group, keyPort))
    , login_(storage, Storage::key(group, keyLogin))
    , password_(storage, Storage::key(group, keyPassword))
{
}

QVariantMap Tcp::snapshot(ITcp const& tcp)
{
    return {
        {keyHost, tcp.host().value()},
        {keyPort, tcp.port().value()},
        {keyLogin, tcp.login().value()},
        {keyPassword, tcp.password().value()},
    };
}

ISettingValue<QString>& Tcp::host()
{
    return host_;
}

ISettingValue<QString> const& Tcp::host() const
{
    return host_;
}

ISettingValue<QString>& Tcp::port()
{
    return port_;
}

ISettingValue<QString> const& Tcp::port() const
{
    return port_;
}

ISettingValue<QString>& Tcp::login()
{
    return login_;
}

ISettingValue<QString> const& Tcp::login() const
{
    return login_;
}

ISettingValue<QString>& Tcp::password()
{
    return password_;
}

ISettingValue<QString> const& Tcp::password() const
{
    return password_;
}

void Tcp::set(ITcp const& other)
{
    // Copying an end point onto itself would only write back its own values.
    if (&other == this)
        return;
    // Written one at a time, so a reader between two calls sees the new host with the old port.
    host_.setValue(other.host().value());
    port_.setValue(other.port().value());
    login_.setValue(other.login().value());
    password_.setValue(other.password().value());
}

} // namespace settings::connection::port
