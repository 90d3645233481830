#pragma once

#include <QObject>

namespace kit::Enums {
Q_NAMESPACE

// The pages of the main tool bar, as the settings library numbers them.
enum class LastActivePage { Connect, Menu, ReceiverParams, Terminal, Satellites, Files, Tools };
Q_ENUM_NS(LastActivePage)

} // namespace kit::Enums
