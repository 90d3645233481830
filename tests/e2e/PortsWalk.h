#pragma once

#include "Walk.h"

#include <QList>

namespace e2e {

// The receiver parameters page: `clicks` message switches of the ports
// table clicked one after another as a user does, one each `everyMs`,
// whether the table is being read again or not; done once the table lists
// outputs, none of them clicked, and every switch in sight is on. Reports
// "e2e clicked=<port>,<message>" for each click and, at the end,
// "e2e listed=<port>,<message>|..." for the outputs the table lists.
QList<Walk::Step> portsWalk(int clicks, int everyMs);

} // namespace e2e
