#pragma once

#include "Walk.h"

#include <QList>
#include <QString>

namespace e2e {

// A modem's walk: its three pages shown with their content, a parameter
// changed and saved, a reboot followed by the reconnection, then Russian,
// a dropped connection and a reconnection, and the pages again in Russian.
// Screenshots go into `shots` as "modem-<page>-<language>.png".
QList<Walk::Step> modemWalk(QString const& shots);

} // namespace e2e
