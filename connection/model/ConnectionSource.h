#pragma once

#include <QObject>

namespace connection {
namespace model {
namespace ConnectionSource {

Q_NAMESPACE

// The kinds of connection, numbered as the settings store them.
enum enum_t
{
    SerialPort = 0,
    Bluetooth = 1,
    Network = 2,
};
Q_ENUM_NS(enum_t)

} // namespace ConnectionSource
} // namespace model
} // namespace connection
