#pragma once

#include <QByteArray>
#include <QPointer>
#include <QTcpSocket>

#include <atomic>
#include <future>
#include <thread>

namespace receiver {
class Signals;
}

namespace support {

// A device on 127.0.0.1 that runs in a thread of its own, so that it answers
// while the test holds the GUI thread still. Once the bytes it waits for have
// arrived it writes its answer after a delay; with an empty answer it stays
// silent. The connection stays open until the peer goes.
class ThreadPeer
{
public:
    ThreadPeer(QByteArray trigger, QByteArray answer, int delayMs);
    ~ThreadPeer();

    ThreadPeer(ThreadPeer const&) = delete;
    ThreadPeer& operator=(ThreadPeer const&) = delete;

    // Connects the program's end on the calling thread and wires it to the
    // hub as the program wires an open port: what the hub sends is written
    // at once, what arrives comes back as raw data in the event loop.
    bool open(receiver::Signals& hub);
    // Whether the answer has been written.
    bool answered() const { return m_answered; }

private:
    void run(std::promise<quint16> listening);

    QByteArray const m_trigger;
    QByteArray const m_answer;
    int const m_delayMs;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_answered{false};
    quint16 m_port = 0;
    std::thread m_thread;
    QTcpSocket m_line;
    QPointer<receiver::Signals> m_hub;
};

} // namespace support
