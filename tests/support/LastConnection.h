#pragma once

#include "settings/IConnection.h"

namespace support {

// Makes the last connection of the settings TCP to 127.0.0.1 at port, without
// a proxy; the last confirmed connection becomes a serial port.
void pointLastConnectionAt(settings::IConnection& connection, quint16 port);

} // namespace support
