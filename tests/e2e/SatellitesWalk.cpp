#include "SatellitesWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace e2e {

namespace {

using namespace steps;

// The rows of the receiver's satellite table.
qsizetype tableRows(QQuickWindow& window)
{
    return scene::all(window.contentItem(), [](QQuickItem& item) {
               return item.property("satID").isValid() && item.property("snr1").isValid();
           })
        .size();
}

// The stretches in which the table listed none, in the program's time.
struct Blank
{
    QElapsedTimer since;
    qint64 longest = 0;

    void watch(bool blank)
    {
        if (blank && !since.isValid())
            since.start();
        if (since.isValid())
            longest = std::max(longest, since.elapsed());
        if (!blank)
            since.invalidate();
    }
};

} // namespace

QList<Walk::Step> satellitesWalk(int satellites)
{
    QList<Step> steps;
    // A receiver that answers in 700 ms leaves the search 300 ms of its
    // second: on a loaded machine the program may find nothing at start.
    steps << found();
    steps << open(Page::Satellites, {});
    steps << Step{QStringLiteral("satellites shown"), {},
                  [satellites](QQuickWindow& window) { return tableRows(window) == satellites; }};
    auto const blank = std::make_shared<Blank>();
    steps << Step{QStringLiteral("watched until the receiver goes"), {},
                  [blank](QQuickWindow& window) {
                      bool const gone = scene::activePage(window) == value(Page::Connect)
                                        && !scene::page(window, value(Page::Satellites));
                      if (!gone) {
                          blank->watch(tableRows(window) == 0);
                          return false;
                      }
                      scene::report(QStringLiteral("blank"), QString::number(blank->longest));
                      return true;
                  },
                  // The receiver goes once it has seen enough; a loaded
                  // machine stretches the walk's time already.
                  120000};
    return steps;
}

} // namespace e2e
