/*
 * Declares the proxy editor: host, port, login and password come from the base, and the switch is
 * added here.
 */
#pragma once

#include "connection/model/port/Tcp.h"

namespace settings::connection::port {
class IProxy;
}

namespace connection::model::port {

// The HTTP proxy of the next new network connection.
class Proxy : public Tcp
{
    Q_OBJECT
    Q_PROPERTY(bool enable READ enable WRITE setEnable NOTIFY enableChanged)

public:
    explicit Proxy(settings::connection::port::IProxy& proxy, QObject* parent = nullptr);

    bool enable() const { return m_enable; }
    void setEnable(bool enable);

signals:
    void enableChanged();

private:
    settings::connection::port::IProxy& m_proxy;
    // Copy of the stored switch, which setEnable compares with so that an unchanged write
    // announces nothing.
    bool m_enable;
};

} // namespace connection::model::port
