#pragma once

#include "Walk.h"

#include <QList>

class QQuickItem;
class QQuickWindow;

namespace e2e {

// The NTRIP client of the tools page, its caster and choices as stored: its
// Start clicked, the stream shown running, then watched until the receiver
// goes (the window is back on the connection page without the tools page).
QList<Walk::Step> ntripWalk();

// The NTRIP client's section, once its content is made.
QQuickItem* ntripClientSection(QQuickWindow& window);
// Its Start clicked, done once the stream shows running.
Walk::Step startNtripClient();

} // namespace e2e
