/*
 * Runs str2str as a child process between two local ports. start picks the ports, launches the
 * process and probes the caster port until it accepts; feed then connects to the input port when
 * first needed and keeps that connection for later calls.
 */
#include "kit/NtripCaster.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

namespace kit {

namespace {

QString program()
{
    return QStandardPaths::findExecutable(QStringLiteral("str2str"));
}

bool connectWhenListening(QTcpSocket& socket, int port)
{
    return QTest::qWaitFor(
        [&] {
            // The process may not listen yet, so each try drops the last attempt and waits up to
            // 100 ms, for about 3 s in all.
            socket.abort();
            socket.connectToHost(QHostAddress::LocalHost, quint16(port));
            return socket.waitForConnected(100);
        },
        3000);
}

} // namespace

NtripCaster::NtripCaster(QObject* parent)
    : QObject(parent)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
}

NtripCaster::~NtripCaster()
{
    stop();
}

int NtripCaster::freePort()
{
    QTcpServer server;
    // With no port given the system picks a free one, which is released when server goes out of
    // scope.
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

bool NtripCaster::available() const
{
    return !program().isEmpty();
}

bool NtripCaster::start()
{
    stop();
    if (!available())
        return false;
    m_inputPort = freePort();
    int const port = freePort();
    m_process.setProgram(program());
    m_process.setArguments({QStringLiteral("-in"), QStringLiteral("tcpsvr://:%1").arg(m_inputPort),
                            QStringLiteral("-out"), QStringLiteral("ntripc://user:pw@:%1/MP").arg(port)});
    m_process.start();
    if (!m_process.waitForStarted(3000))
        return false;
    QTcpSocket probe;
    if (!connectWhenListening(probe, port))
        return false;
    probe.abort();
    m_port = port;
    emit portChanged();
    return true;
}

void NtripCaster::stop()
{
    m_input.abort();
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        // A process that ignores the polite request for 2 s is killed.
        if (!m_process.waitForFinished(2000)) {
            m_process.kill();
            m_process.waitForFinished(2000);
        }
    }
}

bool NtripCaster::feed(QString const& hex)
{
    if (m_input.state() != QAbstractSocket::ConnectedState && !connectWhenListening(m_input, m_inputPort))
        return false;
    // fromHex skips characters that are not hex digits, so "D3 00" gives two bytes.
    m_input.write(QByteArray::fromHex(hex.toLatin1()));
    return m_input.waitForBytesWritten(1000);
}

} // namespace kit
