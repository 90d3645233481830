#pragma once

#include "Walk.h"

#include <QList>

namespace e2e {

// The receiver parameters page of a receiver, shown and watched until the
// receiver goes (the window is back on the connection page without it).
QList<Walk::Step> parametersWalk();

} // namespace e2e
