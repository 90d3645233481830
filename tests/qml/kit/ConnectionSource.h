/*
 * Numbers the connection kinds for Qt's meta-object system.
 */
#pragma once

#include <QObject>

namespace kit::ConnectionSource {
Q_NAMESPACE

enum enum_t { SerialPort = 0, Bluetooth = 1, Network = 2 };
Q_ENUM_NS(enum_t)

} // namespace kit::ConnectionSource
