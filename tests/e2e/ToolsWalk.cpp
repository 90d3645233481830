#include "ToolsWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <memory>

namespace e2e {

namespace {

using namespace steps;

QObject* modelOf(QQuickItem& item)
{
    return item.property("model").value<QObject*>();
}

// The scatter plot's view: its model holds the plan graph.
QQuickItem* scatterPlot(QQuickWindow& window)
{
    return scene::find(window.contentItem(), [](QQuickItem& item) {
        QObject* const model = modelOf(item);
        return model && model->property("plane").isValid() && model->property("info").isValid();
    });
}

// The distance to last's section, once its content is made: its model holds
// the starting point and the process.
QQuickItem* distanceSection(QQuickWindow& window)
{
    return scene::find(window.contentItem(), [](QQuickItem& item) {
        QObject* const model = modelOf(item);
        return item.property("stack").isValid() && model && model->property("position").isValid()
               && model->property("process").isValid();
    });
}

std::function<bool(QQuickWindow&)> clickingStartOf(QQuickItem* (*tool)(QQuickWindow&))
{
    return [tool](QQuickWindow& window) {
        QQuickItem* const button = buttonIn(tool(window), QStringLiteral("Start"));
        return button && clickScrolledTo(window, *button);
    };
}

} // namespace

QList<Walk::Step> toolsWalk(int ms)
{
    QList<Step> steps;
    steps << found();
    steps << open(Page::Tools, {QStringLiteral("Scatter Plot"), QStringLiteral("Distance to Last")});
    steps << Step{QStringLiteral("start the scatter plot"), clickingStartOf(scatterPlot), [](QQuickWindow& window) {
                      QQuickItem* const view = scatterPlot(window);
                      QObject* const model = view ? modelOf(*view) : nullptr;
                      return model && model->property("active").toBool();
                  }};
    steps << Step{QStringLiteral("start the distance to last"), clickingStartOf(distanceSection),
                  [](QQuickWindow& window) {
                      QQuickItem* const section = distanceSection(window);
                      return section && section->property("active").toBool();
                  }};
    Step watched = untilGone(Page::Tools, ms);
    auto const told = std::make_shared<QString>();
    watched.done = [gone = watched.done, told](QQuickWindow& window) {
        QString const status = statusMessage(window);
        if (!status.isEmpty() && status != *told)
            scene::report(QStringLiteral("status"), status);
        *told = status;
        return gone(window);
    };
    steps << watched;
    return steps;
}

} // namespace e2e
