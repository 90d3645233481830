#pragma once

#include <QProcess>
#include <QTemporaryDir>

namespace test {

// tinyproxy on 127.0.0.1, allowed to CONNECT to one port only, optionally
// asking for a login.
class TinyProxy
{
public:
    TinyProxy(quint16 connectPort, QString const& user = {}, QString const& password = {});
    ~TinyProxy();

    bool isReady() const { return m_ready; }
    quint16 port() const { return m_port; }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    quint16 m_port = 0;
    bool m_ready = false;
};

} // namespace test
