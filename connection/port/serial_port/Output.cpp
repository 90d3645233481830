#include "connection/port/serial_port/Output.h"

#include <QDebug>

#include <chrono>
#include <future>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace connection::port::serial_port {

namespace {

// How long a wait that dropping the queue did not end is interrupted for,
// before it is left running.
constexpr std::chrono::milliseconds releaseLimit(300);

// A signal whose handler does nothing, installed without SA_RESTART: sent to
// the helper thread, it ends a tcdrain() that would not return on its own (a
// transmitter held by flow control) with EINTR.
int wakeSignal()
{
    static int const number = [] {
        int const signal = SIGRTMIN + 1;
        struct sigaction action = {};
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        return signal;
    }();
    return number;
}

qint64 queued(int descriptor)
{
    int bytes = 0;
    if (::ioctl(descriptor, TIOCOUTQ, &bytes) < 0)
        return 0;
    return bytes;
}

} // namespace

std::optional<qint64> Output::drain(int descriptor, QDeadlineTimer deadline, Wait wait)
{
    if (descriptor < 0)
        return std::nullopt;
    if (deadline.hasExpired()) {
        qint64 const dropped = queued(descriptor);
        ::tcflush(descriptor, TCOFLUSH);
        return dropped;
    }
    if (!wait)
        wait = ::tcdrain;
    int const signal = wakeSignal();
    // tcdrain() knows no time-out (a line held by flow control waits for
    // ever), so it runs on a helper thread, on a descriptor of its own that
    // stays valid even if the helper has to be left behind.
    int const own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return queued(descriptor);
    std::promise<void> sent;
    std::future<void> const done = sent.get_future();
    std::thread helper([own, wait, sent = std::move(sent)]() mutable {
        wait(own);
        ::close(own);
        sent.set_value();
    });
    if (done.wait_for(deadline.remainingTimeAsDuration()) == std::future_status::ready) {
        helper.join();
        return std::nullopt;
    }
    qint64 const dropped = queued(descriptor);
    // Dropping the queue ends the helper's wait on most drivers; where it
    // does not, the signal does (sent again, in case it came before the
    // helper was waiting).
    ::tcflush(descriptor, TCOFLUSH);
    auto const limit = std::chrono::steady_clock::now() + releaseLimit;
    while (done.wait_for(std::chrono::milliseconds(2)) != std::future_status::ready) {
        if (std::chrono::steady_clock::now() > limit) {
            qDebug() << "serial line: the driver's wait does not end, a descriptor of the line stays open";
            helper.detach();
            return dropped;
        }
        ::pthread_kill(helper.native_handle(), signal);
    }
    helper.join();
    return dropped;
}

} // namespace connection::port::serial_port
