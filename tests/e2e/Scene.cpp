/*
 * Looks into the running Qt Quick window by walking its item tree, and acts on it with mouse and
 * key events made by QTest. Most lookups are a property test handed to `all` or `find`, so items
 * are mainly told apart by the properties they expose; a property renamed in QML makes a lookup
 * come back empty instead of breaking the build. Nothing is remembered between calls: each one
 * reads the tree as it stands then.
 */
#include "Scene.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <cstdio>

namespace e2e::scene {

namespace {

void collect(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches, QList<QQuickItem*>& found)
{
    // Opacity multiplies down the tree, so below a fully transparent item nothing is drawn even
    // where a child's own opacity is 1; the whole branch is dropped here.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // A match does not end the descent: matches nested in it are gathered too, after it.
    if (matches(*item))
        found << item;
    for (QQuickItem* child : item->childItems())
        collect(child, matches, found);
}

} // namespace

QQuickWindow* window()
{
    for (QWindow* each : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(each))
            return quick;
    }
    return nullptr;
}

void report(QString const& what, QString const& value)
{
    std::fprintf(stderr, "e2e %s=%s\n", qPrintable(what), qPrintable(value));
    std::fflush(stderr);
}

QList<QQuickItem*> all(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches)
{
    QList<QQuickItem*> found;
    collect(item, matches, found);
    return found;
}

QStringList texts(QQuickWindow& window)
{
    QStringList found;
    for (QQuickItem* const item : all(window.contentItem(), [](QQuickItem& item) {
             QVariant const text = item.property("text");
             return text.typeId() == QMetaType::QString && !text.toString().isEmpty();
         }))
        found << item->property("text").toString();
    return found;
}

QStringList fonts(QQuickWindow& window)
{
    QStringList found;
    // A `std::function` captured by reference, because a lambda held by `auto` could not call
    // itself by name.
    std::function<void(QQuickItem*)> const walk = [&found, &walk](QQuickItem* item) {
        if (!item->isVisible() || item->opacity() == 0)
            return;
        QVariant const font = item->property("font");
        if (font.typeId() == QMetaType::QFont && !item->property("text").toString().isEmpty()) {
            QString const family = font.value<QFont>().family();
            if (!found.contains(family))
                found.append(family);
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window.contentItem());
    return found;
}

bool shows(QQuickWindow& window, QString const& text)
{
    return texts(window).contains(text);
}

QQuickItem* find(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches, bool visibleOnly)
{
    if (visibleOnly && (!item->isVisible() || item->opacity() == 0))
        return nullptr;
    if (matches(*item))
        return item;
    // Depth first: an item wins over its descendants, and an earlier child's whole branch is
    // searched before the next child.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* const found = find(child, matches, visibleOnly))
            return found;
    }
    return nullptr;
}

QQuickItem* byText(QQuickWindow& window, QString const& text)
{
    return find(window.contentItem(), [&text](QQuickItem& item) {
        QVariant const value = item.property("text");
        return value.typeId() == QMetaType::QString && value.toString() == text;
    });
}

QQuickItem* pageButton(QQuickWindow& window, int value)
{
    return find(window.contentItem(), [value](QQuickItem& item) {
        return item.property("srcImage").isValid() && item.property("page").toInt() == value;
    });
}

QQuickItem* page(QQuickWindow& window, int value)
{
    return find(
        window.contentItem(),
        [value](QQuickItem& item) {
            // Validity is tested first because a missing `page` converts to 0 and would pass for
            // the page whose value is 0. Hidden items are searched too, so a caller that needs the
            // page on screen must also ask `isVisible()`.
            QVariant const page = item.property("page");
            // A page comes before the parts of it that know its value.
            return page.isValid() && page.toInt() == value && !item.property("srcImage").isValid();
        },
        false);
}

int activePage(QQuickWindow& window)
{
    auto* const toolbar = window.property("modelMainToolbar").value<QObject*>();
    return toolbar ? toolbar->property("lastActivePage").toInt() : -1;
}

QObject* mainModel(QQuickWindow& window)
{
    return window.property("mainModel").value<QObject*>();
}

bool popupShown(QQuickWindow& window)
{
    // The class is private to Qt Quick Controls, hence the match by name.
    return find(window.contentItem(), [](QQuickItem& item) { return item.inherits("QQuickPopupItem"); }) != nullptr;
}

bool reachable(QQuickItem& item)
{
    if (!item.isVisible() || item.width() <= 0 || item.height() <= 0)
        return false;
    QPointF const centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    for (QQuickItem* above = item.parentItem(); above; above = above->parentItem()) {
        // For example, a button 20 high at y 300 in a clipping list 250 high has its centre at y
        // 310, outside the list, so it is not reachable.
        if (above->clip() && !above->contains(above->mapFromScene(centre)))
            return false;
    }
    return true;
}

void click(QQuickWindow& window, QQuickItem& item)
{
    QPointF const centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void type(QQuickWindow& window, QString const& text, bool enter)
{
    // In place of whatever the field holds.
    QTest::keyClick(&window, Qt::Key_A, Qt::ControlModifier);
    // The keys go to the window, which passes them to the item with active focus, so the field
    // must have the focus before this is called.
    QTest::keyClick(&window, Qt::Key_Delete);
    for (QChar const c : text)
        QTest::keyClick(&window, c.toLatin1());
    if (enter)
        QTest::keyClick(&window, Qt::Key_Return);
}

bool save(QQuickWindow& window, QString const& path)
{
    return window.grabWindow().save(path);
}

} // namespace e2e::scene
