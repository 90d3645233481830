#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <functional>

class QObject;
class QQuickItem;
class QQuickWindow;

namespace e2e::scene {

// What a user sees of the program's window and what a user does to it, for
// the walks that run inside the program.

QQuickWindow* window();
// A line "e2e <what>=<value>" on the standard error, for the test that
// watches the program.
void report(QString const& what, QString const& value);
// Every visible item below item (itself included) that matches.
QList<QQuickItem*> all(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches);
// Texts of every visible item below the window's content item.
QStringList texts(QQuickWindow& window);
bool shows(QQuickWindow& window, QString const& text);
// The font families that the visible texts below the window's content item
// are drawn in, each once.
QStringList fonts(QQuickWindow& window);
// The first item below item (itself included) that matches; with
// `visibleOnly` hidden branches are skipped.
QQuickItem* find(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches, bool visibleOnly = true);
// The first visible item showing exactly text.
QQuickItem* byText(QQuickWindow& window, QString const& text);
// The tool-bar button of a page, and the page itself (shown or not).
QQuickItem* pageButton(QQuickWindow& window, int page);
QQuickItem* page(QQuickWindow& window, int page);
// The window's current page (`SettingsModel.mainToolbar.lastActivePage`).
int activePage(QQuickWindow& window);
// The window's `MainModel`.
QObject* mainModel(QQuickWindow& window);
// Whether a popup (a dialog, its fading overlay) is on the window.
bool popupShown(QQuickWindow& window);
// Whether a click at the item's centre can reach it: no clipping item above
// it cuts its centre off (a collapsed section).
bool reachable(QQuickItem& item);
void click(QQuickWindow& window, QQuickItem& item);
// Keys for text in place of what the focused field holds, then Return
// when `enter`.
void type(QQuickWindow& window, QString const& text, bool enter);
bool save(QQuickWindow& window, QString const& path);

} // namespace e2e::scene
