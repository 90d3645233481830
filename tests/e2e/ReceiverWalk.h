#pragma once

#include "Walk.h"

#include <QList>
#include <QString>

namespace e2e {

// A receiver's walk: every page of the tool bar shown with its content and
// one real action each, a dropped connection and a reconnection, then the
// pages again in Russian. Screenshots go into `shots` as
// "receiver-<page>-<language>.png".
QList<Walk::Step> receiverWalk(QString const& shots);

// Until the receiver is found and the page (a name of
// `Enums.LastActivePage`: "Satellites") is shown, for measurements; in the
// terminal mode once the connection is open.
QList<Walk::Step> showPage(QString const& page, bool terminalMode = false);

} // namespace e2e
