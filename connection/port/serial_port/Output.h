#pragma once

#include <QDeadlineTimer>

#include <optional>

namespace connection::port::serial_port {

// The bytes a serial line's driver still holds after they were written.
// Until they have left, the line's settings must stay: restored at once, the
// tail of a command would go out at the settings the line had before.
class Output
{
public:
    // How the driver is waited for: tcdrain() by default.
    using Wait = int (*)(int descriptor);

    // Waits until the driver has sent what it holds on the open descriptor,
    // the transmitter included, at most until deadline. What is still queued
    // then is dropped, so that closing the line does not wait for it either.
    // Nothing when everything left in time; otherwise the count of bytes
    // dropped from the driver's queue (0 when only the transmitter still
    // held some). A wait on the driver that dropping the queue does not end
    // is interrupted, so that no descriptor of the line stays open to make
    // the next open find the line busy.
    static std::optional<qint64> drain(int descriptor, QDeadlineTimer deadline, Wait wait = nullptr);
};

} // namespace connection::port::serial_port
