#pragma once

#include "Walk.h"

#include <QList>
#include <QString>

namespace e2e {

// A walk through the terminal mode's window, twice round: the connection
// page, the terminal (one typed command each round: "TYPED-1", "TYPED-2"),
// the satellites (the device's own satellites in the table and on the sky
// plot, the elevation mask hidden) and the menu. `satellites` is how many
// the device's GSV sentences name; among them number 5 at elevation 40 and
// azimuth 83. In `portrait` the window is the portrait one and the sky plot
// is its own tab. Screenshots go into `shots` as
// "terminal-mode-<layout>-<page>.png".
QList<Walk::Step> terminalModeWalk(QString const& shots, bool portrait, int satellites);

// The terminal mode's terminal page through a flood: once the page is shown
// and has settled, "FLOOD" is typed, and the device answers with a flood that
// ends in the line "FLOOD-END"; once that line is shown and the page has
// settled again, the walk ends. It reports the program's memory in use
// (support::LoopWatch::memoryBytes) before the flood ("e2e memoryBefore="),
// the most while it ran ("e2e memoryPeak=") and after it
// ("e2e memoryAfter="), in bytes.
QList<Walk::Step> terminalFloodWalk();

} // namespace e2e
