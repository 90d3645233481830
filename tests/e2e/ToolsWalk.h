#pragma once

#include "Walk.h"

#include <QList>

namespace e2e {

// The two tools of the tools page that follow the receiver's position: the
// scatter plot's Start clicked, then the distance to last's (its section
// open as stored), both shown running; then watched until the receiver goes
// (the window is back on the connection page without the tools page),
// within `ms` of the walk's time. Each text the status line shows meanwhile
// is reported as "e2e status=<text>".
QList<Walk::Step> toolsWalk(int ms);

} // namespace e2e
