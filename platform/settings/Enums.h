#pragma once

#include <QObject>

namespace settings::Enums {

Q_NAMESPACE

// The pages of the main window; a page-level view is shown while the main
// tool bar's last active page equals its own. A scoped enumeration, so that
// the views can name a page as Enums.LastActivePage.Connect.
enum class LastActivePage : int
{
    Connect = 0,
    Menu = 1,
    ReceiverParams = 2,
    Terminal = 3,
    Satellites = 4,
    Files = 5,
    Tools = 6,
};
Q_ENUM_NS(LastActivePage)

} // namespace settings::Enums
