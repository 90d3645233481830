#pragma once

#include "Walk.h"

#include <QList>
#include <QStringList>

namespace e2e {

// The files page of a receiver, watched until it lists every file of
// `names` and its tool bar reads "Total files: " and their number, or for
// `watchMs` of the program's time. Reports "e2e totals=<counts>", every
// count the tool bar showed in turn, '|' between them ("-" while it showed
// none), and "e2e listed=<yes|no>".
QList<Walk::Step> filesWalk(QStringList const& names, int watchMs);

} // namespace e2e
