#pragma once

#include "Walk.h"

#include <QList>

namespace e2e {

// The satellites page of a receiver, shown until its table lists
// `satellites` satellites, then watched until the receiver goes (the window
// is back on the connection page without it). Reports "e2e blank=<ms>", the
// longest stretch in which the table listed none while the page was there.
QList<Walk::Step> satellitesWalk(int satellites);

} // namespace e2e
