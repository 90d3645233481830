/*
 * Opens a terminal in raw mode and drains it on its own thread, at most piece bytes at a time with
 * a pause after each read, to act as a slow peer. The bytes gathered are shared with the caller
 * under a mutex.
 */
#include "SlowReader.h"

#include <QDeadlineTimer>
#include <QThread>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace test {

SlowReader::SlowReader(QString const& path, int piece, int pauseMs)
    : m_descriptor(::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC))
{
    if (m_descriptor < 0)
        return;
    termios raw{};
    if (::tcgetattr(m_descriptor, &raw) == 0) {
        ::cfmakeraw(&raw);
        ::tcsetattr(m_descriptor, TCSANOW, &raw);
    }
    m_thread = std::thread([this, piece, pauseMs] { run(piece, pauseMs); });
}

SlowReader::~SlowReader()
{
    // The thread must see the flag and end before the descriptor is closed, because run() still
    // polls and reads it.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

QByteArray SlowReader::received() const
{
    std::lock_guard const lock(m_mutex);
    return m_received;
}

bool SlowReader::waitForBytes(qsizetype n, int ms) const
{
    QDeadlineTimer const deadline(ms);
    while (received().size() < n) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

void SlowReader::run(int piece, int pauseMs)
{
    QByteArray buffer(qMax(piece, 1), Qt::Uninitialized);
    while (!m_stop) {
        // A piece of 0 reads nothing at all, so what the other side writes stays unread.
        if (piece == 0) {
            QThread::msleep(10);
            continue;
        }
        pollfd ready{m_descriptor, POLLIN, 0};
        // The 20 ms limit lets the loop look at m_stop again even when no data comes.
        if (::poll(&ready, 1, 20) <= 0)
            continue;
        ssize_t const n = ::read(m_descriptor, buffer.data(), size_t(piece));
        if (n > 0) {
            std::lock_guard const lock(m_mutex);
            m_received.append(buffer.constData(), n);
        }
        QThread::msleep(pauseMs);
    }
}

} // namespace test
