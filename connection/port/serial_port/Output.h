#pragma once

#include <QDeadlineTimer>

namespace connection::port::serial_port {

// The bytes a serial line's driver still holds after they were written.
// Until they have left, the line's settings must stay: restored at once, the
// tail of a command would go out at the settings the line had before.
class Output
{
public:
    // Waits until the driver has sent what it holds on the open descriptor,
    // the transmitter included, at most until deadline. What is still queued
    // then is dropped, so that closing the line does not wait for it either.
    // True when everything left in time.
    static bool drain(int descriptor, QDeadlineTimer deadline);
};

} // namespace connection::port::serial_port
