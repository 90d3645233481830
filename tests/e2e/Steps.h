#pragma once

#include "Walk.h"
#include "settings/Enums.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QQuickItem;
class QQuickWindow;

namespace e2e::steps {

// The steps and looks that the walks through the program share.

using Page = settings::Enums::LastActivePage;
using Step = Walk::Step;

int value(Page page);
// The page's name in lower case ("receiverparams").
QString nameOf(Page page);
// The page of that name as the settings spell it ("ReceiverParams"), if any.
std::optional<Page> pageNamed(QString const& name);
bool showsAll(QQuickWindow& window, QStringList const& texts);
bool showsNone(QQuickWindow& window, QStringList const& texts);
// Clicks the item that `find` gives, once it is there.
std::function<bool(QQuickWindow&)> clicking(std::function<QQuickItem*(QQuickWindow&)> find);
std::function<bool(QQuickWindow&)> clickingText(QString const& text);
// The page through its tool-bar button, clicked again every 2 s until the
// page shows and holds every text of `content`.
Step open(Page page, QStringList const& content);
Step shot(QString const& path);
// The page `page` watched until the receiver goes: the window is back on
// the connection page without it. The receiver goes once the test has seen
// enough, within `ms` of the walk's time; a loaded machine stretches the
// walk's time already.
Step untilGone(Page page, int ms = 120000);
// The enabled button showing `text` below `within` (none without it).
QQuickItem* buttonIn(QQuickItem* within, QString const& text);
// Clicks `button` once a click can reach it; until then the list it is in
// is scrolled down to it, as a user's wheel does. Whether it was clicked.
bool clickScrolledTo(QQuickWindow& window, QQuickItem& button);
// The terminal's command field and output.
QQuickItem* commandField(QQuickWindow& window);
QString terminalOutput(QQuickWindow& window);
// The status line's text.
QString statusMessage(QQuickWindow& window);
// A command typed on the terminal page and sent with Return.
Step command(QString const& text, std::function<bool(QQuickWindow&)> done);
// The button with `confirmText` showing text, once a click can reach it;
// its section is opened by a click on `section` first when needed.
Step expandTo(QString const& section, QString const& button);
QQuickItem* confirmButton(QQuickWindow& window, QString const& text);
// Acts as a user at the connection page whose panel of the last connection
// shows `title`: with `open` turns its switch on; should the search (this
// one, or the program's own at its start) find nothing, turns it on once
// more, as a loaded machine can hold the device's answer past the search's
// second, and says so ("e2e searched again=<name>") for the test to count
// the connection. For a step's action, with a retry of a second.
std::function<bool(QQuickWindow&)> searching(QString const& name, QString const& title, bool open);
// The receiver found by the program's search at its start (its pages are
// there); should that search find nothing, the last connection is turned on
// once more (`searching` above).
Step found();
// After a restart that the program follows with a countdown: the countdown
// shortened through the main model to one second, done once the device's
// pages are back (the page of `back` exists again).
Step shortenedReconnection(Page back);
// The reboot button of the tools page clicked and its `question` confirmed:
// the connection page comes back counting down (the device's page `gone`
// has gone), the countdown is shortened, and the device is found again.
void rebootAndReconnect(QList<Step>& steps, QString const& question, Page gone);
// Русский chosen on the menu page; then the device goes away on a typed
// "BYE" (only the connection page is left, without the device's page
// `mark`), a screenshot `shot`, and the last connection opened again with
// its switch until `mark` is back.
void russianDropAndReconnect(QList<Step>& steps, Page mark, QString const& shot);

} // namespace e2e::steps
