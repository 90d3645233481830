#pragma once

#include <QByteArray>
#include <QString>

#include <atomic>
#include <mutex>
#include <thread>

namespace test {

// The far end of a serial line read by a slow device on a thread of its
// own: at most `piece` bytes at a time with a pause of `pauseMs` after each;
// a piece of 0 reads nothing at all. It keeps reading while the program's
// thread is busy (closing the line, say).
class SlowReader
{
public:
    SlowReader(QString const& path, int piece, int pauseMs);
    ~SlowReader();

    bool isOpen() const { return m_descriptor >= 0; }
    QByteArray received() const;
    // Waits, at most ms, until n bytes have arrived.
    bool waitForBytes(qsizetype n, int ms) const;

private:
    void run(int piece, int pauseMs);

    int m_descriptor = -1;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    QByteArray m_received;
    std::thread m_thread;
};

} // namespace test
