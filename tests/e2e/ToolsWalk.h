#pragma once

#include "Walk.h"

#include <QList>
#include <QString>

namespace e2e {

// The two tools of the tools page that follow the receiver's position: the
// scatter plot's Start clicked, then the distance to last's (its section
// open as stored), both shown running; with `ntrip` the NTRIP client's as
// well (its caster and choices as stored); with `then` (a page's name,
// "ReceiverParams") that page shown next, the tools left running behind it
// as a user leaves them. Then watched until the receiver goes (the window
// is back on the connection page without the tools page), within `ms` of
// the walk's time. Each text the status line shows meanwhile is reported as
// "e2e status=<text>", and a tool that stops by itself as "e2e
// stopped=<tool>".
QList<Walk::Step> toolsWalk(int ms, bool ntrip = false, QString const& then = {});

} // namespace e2e
