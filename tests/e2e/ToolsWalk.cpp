#include "ToolsWalk.h"

#include "NtripWalk.h"
#include "Scene.h"
#include "Steps.h"

#include <QPointer>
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

// A tool once started: what tells whether it runs, kept while its page is
// hidden.
struct Started
{
    QString name;
    QPointer<QObject> holder;
    char const* running;
};

// The scatter plot's model, which tells whether it runs.
QObject* scatterPlotModel(QQuickWindow& window)
{
    QQuickItem* const view = scatterPlot(window);
    return view ? modelOf(*view) : nullptr;
}

// `step`, whose tool, once it is done, `holder` gives: kept as `name` in
// `started` with the property that tells whether it runs.
Step keeping(Step step, QString const& name, std::function<QObject*(QQuickWindow&)> holder, char const* running,
             std::shared_ptr<QList<Started>> const& started)
{
    step.done = [done = step.done, name, holder, running, started](QQuickWindow& window) {
        if (!done(window))
            return false;
        started->append({name, holder(window), running});
        return true;
    };
    return step;
}

} // namespace

QList<Walk::Step> toolsWalk(int ms, bool ntrip, QString const& then)
{
    auto const started = std::make_shared<QList<Started>>();
    QList<Step> steps;
    steps << found();
    QStringList content{QStringLiteral("Scatter Plot"), QStringLiteral("Distance to Last")};
    if (ntrip)
        content << QStringLiteral("Ntrip Client");
    steps << open(Page::Tools, content);
    steps << keeping({QStringLiteral("start the scatter plot"), clickingStartOf(scatterPlot),
                      [](QQuickWindow& window) {
                          QObject* const model = scatterPlotModel(window);
                          return model && model->property("active").toBool();
                      }},
                     QStringLiteral("scatter plot"), scatterPlotModel, "active", started);
    steps << keeping({QStringLiteral("start the distance to last"), clickingStartOf(distanceSection),
                      [](QQuickWindow& window) {
                          QQuickItem* const section = distanceSection(window);
                          return section && section->property("active").toBool();
                      }},
                     QStringLiteral("distance to last"), distanceSection, "active", started);
    if (ntrip)
        steps << keeping(startNtripClient(), QStringLiteral("ntrip client"), ntripClientSection, "process", started);
    if (std::optional<Page> const next = pageNamed(then))
        steps << open(*next, {});
    Step watched = untilGone(Page::Tools, ms);
    auto const told = std::make_shared<QString>();
    watched.done = [gone = watched.done, told, started](QQuickWindow& window) {
        QString const status = statusMessage(window);
        if (!status.isEmpty() && status != *told)
            scene::report(QStringLiteral("status"), status);
        *told = status;
        if (gone(window))
            return true;
        // A tool stopped while the receiver is still there.
        for (Started& tool : *started) {
            if (tool.holder && !tool.holder->property(tool.running).toBool()) {
                scene::report(QStringLiteral("stopped"), tool.name);
                tool.holder.clear();
            }
        }
        return false;
    };
    steps << watched;
    return steps;
}

} // namespace e2e
