#include "NtripWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>

namespace e2e {

namespace {

using namespace steps;

// The NTRIP client's section, once its content is made.
QQuickItem* clientSection(QQuickWindow& window)
{
    return scene::find(window.contentItem(), [](QQuickItem& item) {
        return item.property("modelCors").isValid() && item.property("process").isValid();
    });
}

// The section's Start button, once it can be clicked.
QQuickItem* startButton(QQuickWindow& window)
{
    QQuickItem* const section = clientSection(window);
    return section ? scene::find(section,
                                 [](QQuickItem& item) {
                                     return item.property("text").toString() == QStringLiteral("Start")
                                            && item.property("pressed").isValid() && item.isEnabled();
                                 })
                   : nullptr;
}

// Clicks Start once a click can reach it; until then the list it is in is
// scrolled down to it, as a user's wheel does.
bool clickStart(QQuickWindow& window)
{
    QQuickItem* const button = startButton(window);
    if (!button)
        return false;
    if (scene::reachable(*button)) {
        scene::click(window, *button);
        return true;
    }
    QQuickItem* list = button->parentItem();
    while (list && !list->property("contentY").isValid())
        list = list->parentItem();
    if (!list)
        return false;
    qreal const below = button->mapToItem(list, QPointF(0, button->height())).y() - list->height();
    qreal const most = list->property("contentHeight").toReal() - list->height();
    list->setProperty("contentY", std::min(most, list->property("contentY").toReal() + std::max(below, 0.0) + 10));
    return false;
}

} // namespace

QList<Walk::Step> ntripWalk()
{
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return scene::pageButton(window, value(Page::Files)) != nullptr;
                  }};
    steps << open(Page::Tools, {QStringLiteral("Ntrip Client")});
    steps << Step{QStringLiteral("start the stream"), clickStart, [](QQuickWindow& window) {
                      QQuickItem* const section = clientSection(window);
                      return section && section->property("process").toBool();
                  }};
    steps << untilGone(Page::Tools);
    return steps;
}

} // namespace e2e
