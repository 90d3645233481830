/*
 * Runs a real tinyproxy process for as long as the object lives. The constructor picks a port,
 * writes a config file into the temporary directory, starts the program and polls the port. Only
 * an accepted connection sets m_ready, so callers must ask isReady() before using the port. The
 * destructor ends the process before the directory is removed.
 */
#include "TinyProxy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace test {

namespace {

quint16 freePort()
{
    // Port 0 lets the system pick an unused port; the probe closes on return, leaving the number
    // for the proxy.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool listening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    bool const ok = socket.waitForConnected(200);
    socket.abort();
    return ok;
}

} // namespace

TinyProxy::TinyProxy(quint16 connectPort, QString const& user, QString const& password)
{
    m_port = freePort();
    QString config = QStringLiteral("Port %1\nListen 127.0.0.1\nAllow 127.0.0.1\nConnectPort %2\n"
                                    "LogLevel Critical\nMaxClients 10\nTimeout 30\n")
                         .arg(m_port)
                         .arg(connectPort);
    if (!user.isEmpty())
        config += QStringLiteral("BasicAuth %1 %2\n").arg(user, password);
    QString const path = m_dir.filePath(QStringLiteral("tinyproxy.conf"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(config.toUtf8()) < 0)
        return;
    // Closing flushes the buffered text, which the proxy reads as it starts.
    file.close();
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // -d keeps tinyproxy in the foreground, so m_process stays tied to the server itself.
    m_process.start(QStringLiteral("tinyproxy"), {QStringLiteral("-d"), QStringLiteral("-c"), path});
    if (!m_process.waitForStarted(3000))
        return;
    QDeadlineTimer const deadline(5000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        if (listening(m_port)) {
            m_ready = true;
            return;
        }
        QThread::msleep(20);
    }
}

TinyProxy::~TinyProxy()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(2000)) {
        m_process.kill();
        m_process.waitForFinished(2000);
    }
}

} // namespace test
