/*
 * Builds the walk that starts the NTRIP stream and then waits for the tools page to go. The
 * section's `process` property links the steps: it helps to find the section, and its value tells
 * that the stream runs.
 */
#include "NtripWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace e2e {

namespace {

using namespace steps;

// Clicks the section's Start button once a click can reach it.
bool clickStart(QQuickWindow& window)
{
    QQuickItem* const button = buttonIn(ntripClientSection(window), QStringLiteral("Start"));
    return button && clickScrolledTo(window, *button);
}

} // namespace

QQuickItem* ntripClientSection(QQuickWindow& window)
{
    return scene::find(window.contentItem(), [](QQuickItem& item) {
        // isValid() asks whether the item has the property, not whether it is true: a `process` of
        // false still counts.
        return item.property("modelCors").isValid() && item.property("process").isValid();
    });
}

Walk::Step startNtripClient()
{
    return {QStringLiteral("start the stream"), clickStart, [](QQuickWindow& window) {
                QQuickItem* const section = ntripClientSection(window);
                return section && section->property("process").toBool();
            }};
}

QList<Walk::Step> ntripWalk()
{
    QList<Step> steps;
    steps << found();
    steps << open(Page::Tools, {QStringLiteral("Ntrip Client")});
    steps << startNtripClient();
    steps << untilGone(Page::Tools);
    return steps;
}

} // namespace e2e
