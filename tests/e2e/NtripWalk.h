#pragma once

#include "Walk.h"

#include <QList>

namespace e2e {

// The NTRIP client of the tools page, its caster and choices as stored: its
// Start clicked, the stream shown running, then watched until the receiver
// goes (the window is back on the connection page without the tools page).
QList<Walk::Step> ntripWalk();

} // namespace e2e
