#pragma once

#include "settings/IConnection.h"

#include <QString>

namespace support {

// Makes the last connection of the settings TCP to 127.0.0.1 at port, without
// a proxy; the last confirmed connection becomes a serial port.
void pointLastConnectionAt(settings::IConnection& connection, quint16 port);

// The settings file of a program started with XDG_CONFIG_HOME at configHome:
// its last connection as above, both device families allowed, lastProtocol
// tried first.
void pointProgramAt(QString const& configHome, quint16 port, int lastProtocol);

} // namespace support
