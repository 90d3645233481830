/*
 * Extends the end point editor with an on/off switch, stored as soon as it changes.
 */
#include "connection/model/port/Proxy.h"

#include "settings/connection/port/IProxy.h"

namespace connection::model::port {

Proxy::Proxy(settings::connection::port::IProxy& proxy, QObject* parent)
    : Tcp(proxy.tcp(), parent)
    , m_proxy(proxy)
    , m_enable(proxy.enabled().value())
{
    connect(this, &Proxy::enableChanged, this, [this] {
        m_proxy.enabled().setValue(m_enable);
        // Raised after the store, because listeners read the description from the settings.
        emit paramUpdated();
    });
}

void Proxy::setEnable(bool enable)
{
    if (enable == m_enable)
        return;
    m_enable = enable;
    emit enableChanged();
}

} // namespace connection::model::port
