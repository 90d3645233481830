/*
 * Stores a proxy as a TCP end point plus a switch, both directly below one group. The switch
 * affects the description; snapshot() and set() carry the end point even while it is off.
 */
#include "settings/connection/port/Proxy.h"

#include <QObject>

namespace settings::connection::port {

namespace {

QString const keyEnabled = QStringLiteral("enabled");

} // namespace

Proxy::Proxy(Storage& storage, QString const& group)
    : enabled_(storage, group + QLatin1Char('/') + keyEnabled, false)
    , tcp_(storage, group)
{
}

QVariantMap Proxy::snapshot(IProxy const& settings)
{
    QVariantMap values = Tcp::snapshot(settings.tcp());
    // Shares one flat map with the TCP values, so this key must differ from theirs.
    values.insert(keyEnabled, settings.enabled().value());
    return values;
}

ISettingValue<bool>& Proxy::enabled()
{
    return enabled_;
}

ISettingValue<bool> const& Proxy::enabled() const
{
    return enabled_;
}

ITcp& Proxy::tcp()
{
    return tcp_;
}

ITcp const& Proxy::tcp() const
{
    return tcp_;
}

QString Proxy::info() const
{
    if (!enabled_.value())
        return {};
    QString const endPoint = ITcp::info(tcp_);
    if (endPoint.isEmpty())
        return {};
    // The separator is there because Recent appends this text to the network's: "a:1" becomes
    // "a:1, proxy b:2".
    return QStringLiteral(", ") + QObject::tr("proxy %1").arg(endPoint);
}

void Proxy::set(IProxy const& other)
{
    if (&other == this)
        return;
    enabled_.setValue(other.enabled().value());
    tcp_.set(other.tcp());
}

} // namespace settings::connection::port
