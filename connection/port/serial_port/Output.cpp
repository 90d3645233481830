#include "connection/port/serial_port/Output.h"

#include <QDebug>

#include <future>
#include <thread>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace connection::port::serial_port {

bool Output::drain(int descriptor, QDeadlineTimer deadline)
{
    if (descriptor < 0)
        return true;
    // tcdrain() knows no time-out (a line held by flow control waits for
    // ever), so it runs on a helper thread, on a descriptor of its own that
    // stays valid however long it waits.
    int const own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    if (own < 0)
        return false;
    std::promise<void> sent;
    std::future<void> const done = sent.get_future();
    std::thread([own, sent = std::move(sent)]() mutable {
        ::tcdrain(own);
        ::close(own);
        sent.set_value();
    }).detach();
    if (done.wait_for(deadline.remainingTimeAsDuration()) == std::future_status::ready)
        return true;
    int queued = 0;
    ::ioctl(descriptor, TIOCOUTQ, &queued);
    qDebug() << "serial line: output not sent in time, dropped:" << queued << "bytes";
    // Dropping the queue also ends the helper's wait on most drivers.
    ::tcflush(descriptor, TCOFLUSH);
    return false;
}

} // namespace connection::port::serial_port
