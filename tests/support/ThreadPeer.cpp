/*
 * Plays a device that answers once from a std::thread with blocking sockets, while m_line is the
 * program's end on the caller's thread. The constructor starts run() and learns the port, open()
 * ties m_line to the hub, and the destructor ends both. Besides constants set beforehand, the
 * threads share only the promise and two atomics.
 */
#include "support/ThreadPeer.h"

#include "receiver/Signals.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QThread>

namespace support {

ThreadPeer::ThreadPeer(QByteArray trigger, QByteArray answer, int delayMs)
    : m_trigger(std::move(trigger))
    , m_answer(std::move(answer))
    , m_delayMs(delayMs)
{
    std::promise<quint16> listening;
    std::future<quint16> port = listening.get_future();
    m_thread = std::thread([this, promise = std::move(listening)]() mutable { run(std::move(promise)); });
    // Blocks until the server has tried to listen, so m_port is set before open() uses it.
    m_port = port.get();
}

ThreadPeer::~ThreadPeer()
{
    // The wiring goes first, so that the abort passes no signal to the hub. m_stop must be set
    // before join(): run() looks at it about every 50 ms, but a delay or write under way runs out
    // first.
    m_line.disconnect();
    m_line.abort();
    m_stop = true;
    m_thread.join();
}

bool ThreadPeer::open(receiver::Signals& hub)
{
    m_hub = &hub;
    m_line.connectToHost(QHostAddress::LocalHost, m_port);
    if (!m_line.waitForConnected(3000))
        return false;
    QObject::connect(&hub, &receiver::Signals::send, &m_line, [this](QByteArray const& bytes) {
        m_line.write(bytes);
        m_line.flush();
    });
    QObject::connect(&m_line, &QIODevice::readyRead, &hub, [this] {
        if (m_hub)
            emit m_hub->responsedRawData(m_line.readAll());
    });
    return true;
}

void ThreadPeer::run(std::promise<quint16> listening)
{
    // Blocking calls only: this thread has no event loop.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    listening.set_value(server.serverPort());
    QTcpSocket* socket = nullptr;
    while (!m_stop && socket == nullptr) {
        if (server.waitForNewConnection(50))
            socket = server.nextPendingConnection();
    }
    QByteArray received;
    bool triggered = false;
    while (!m_stop && socket != nullptr && socket->state() == QAbstractSocket::ConnectedState) {
        if (socket->waitForReadyRead(50))
            received += socket->readAll();
        if (triggered || !received.contains(m_trigger))
            continue;
        triggered = true;
        if (m_answer.isEmpty())
            continue;
        QThread::msleep(m_delayMs);
        socket->write(m_answer);
        socket->waitForBytesWritten(1000);
        m_answered = true;
    }
    // Deleted in the thread that made it, before the server, its parent, goes.
    delete socket;
}

} // namespace support
