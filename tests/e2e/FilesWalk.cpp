/*
 * Builds the steps that open the files page and then poll it until the listing is complete or the
 * time is up. totalShown() reads the count from the live item tree, and the last step keeps what
 * it has seen in a Watch between calls. That step finishes either way; its two reports tell which
 * it was.
 */
#include "FilesWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <memory>

namespace e2e {

namespace {

using namespace steps;

QString const totalLabel = QStringLiteral("Total files: ");

// The count beside "Total files: " on the files page's tool bar, "-" when
// it shows none, or a null string without the tool bar.
QString totalShown(QQuickWindow& window)
{
    // The tool bar is known by a valid `count` property together with a direct child that carries
    // the label.
    QQuickItem* const total = scene::find(window.contentItem(), [](QQuickItem& item) {
        if (!item.property("count").isValid())
            return false;
        for (QQuickItem* const child : item.childItems()) {
            if (child->property("text").toString() == totalLabel)
                return true;
        }
        return false;
    });
    if (!total)
        return {};
    for (QQuickItem* const child : total->childItems()) {
        QVariant const text = child->property("text");
        if (text.isValid() && text.toString() != totalLabel)
            return text.toString().isEmpty() ? QStringLiteral("-") : text.toString();
    }
    return {};
}

struct Watch
{
    QElapsedTimer since;
    QStringList totals;
};

} // namespace

QList<Walk::Step> filesWalk(QStringList const& names, int watchMs)
{
    QList<Step> steps;
    steps << found();
    steps << open(Page::Files, {totalLabel});
    // Shared because the step's function runs many times and may be copied, yet has to go on with
    // the same clock and totals.
    auto const watch = std::make_shared<Watch>();
    steps << Step{QStringLiteral("watched until the files are listed"), {},
                  [names, watchMs, watch](QQuickWindow& window) {
                      // Starts on the first call, so the time the earlier steps took doesn't
                      // count.
                      if (!watch->since.isValid())
                          watch->since.start();
                      QString const total = totalShown(window);
                      // Keeps changes only: readings of "-", "-", "3", "3" are reported as "-|3".
                      if (!total.isNull() && (watch->totals.isEmpty() || watch->totals.last() != total))
                          watch->totals.append(total);
                      bool const listed = showsAll(window, names) && total == QString::number(names.size());
                      if (!listed && watch->since.elapsed() < watchMs)
                          return false;
                      scene::report(QStringLiteral("totals"), watch->totals.join(QLatin1Char('|')));
                      scene::report(QStringLiteral("listed"), listed ? QStringLiteral("yes") : QStringLiteral("no"));
                      return true;
                  },
                  watchMs + 15000};
    return steps;
}

} // namespace e2e
