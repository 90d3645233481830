/*
 * Builds the step lists that Walk runs later; nothing here touches the window while a list is
 * being made. Each step holds closures that Walk calls on its polls, so they capture by value, and
 * state that outlives one poll or passes between steps sits behind a shared_ptr. Satellite items
 * are recognised by the properties they carry, not by their type. One list goes twice round the
 * pages through round, the other types a flood command and samples memory between two settled
 * spells.
 */
#include "TerminalModeWalk.h"

#include "Scene.h"
#include "Steps.h"
#include "support/LoopWatch.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <functional>
#include <memory>

namespace e2e {

namespace {

using namespace steps;

QList<QQuickItem*> all(QQuickWindow& window, std::function<bool(QQuickItem&)> const& matches)
{
    return scene::all(window.contentItem(), matches);
}

// The rows of the satellite table and the satellites of the sky plot.
QList<QQuickItem*> tableRows(QQuickWindow& window)
{
    return all(window, [](QQuickItem& item) {
        // An unknown property reads as an invalid QVariant, so this pair is the test: a row has
        // satID and snr, a plotted satellite satID and systemColor.
        return item.property("satID").isValid() && item.property("snr").isValid();
    });
}

QList<QQuickItem*> plotted(QQuickWindow& window)
{
    return all(window, [](QQuickItem& item) {
        return item.property("satID").isValid() && item.property("systemColor").isValid();
    });
}

// The table lists every satellite, number 5 at elevation 40 and azimuth 83.
bool tableShows(QQuickWindow& window, int satellites)
{
    QList<QQuickItem*> const rows = tableRows(window);
    // An exact count, so a leftover or doubled row fails as well as a missing one; the step then
    // looks again on the next poll.
    if (rows.size() != satellites)
        return false;
    for (QQuickItem* row : rows) {
        if (row->property("satID").toString() == QStringLiteral("5"))
            return row->property("elevation").toString() == QStringLiteral("40")
                   && row->property("azimuth").toString() == QStringLiteral("83");
    }
    // Also reached with no rows at all: a count of 0 matches above, yet without number 5 the
    // answer stays false.
    return false;
}

// The sky plot draws every satellite inside its disc, number 5 among them.
bool plotShows(QQuickWindow& window, int satellites)
{
    QList<QQuickItem*> const sats = plotted(window);
    if (sats.size() != satellites)
        return false;
    bool five = false;
    for (QQuickItem* sat : sats) {
        QQuickItem* const layer = sat->parentItem();
        if (!layer || sat->width() <= 0 || sat->property("source").toString().isEmpty())
            return false;
        five = five || sat->property("satID").toString() == QStringLiteral("5");
    }
    return five;
}

bool maskShown(QQuickWindow& window)
{
    return scene::find(window.contentItem(),
                       [](QQuickItem& item) { return item.objectName() == QStringLiteral("elMaskBlock"); })
           != nullptr;
}

// Appends one round to steps. Screenshots belong to round 1 only, since their names carry no round
// number and a second round would write the same files.
void round(QList<Step>& steps, QString const& shots, bool portrait, int satellites, int n)
{
    QString const layout = portrait ? QStringLiteral("portrait") : QStringLiteral("desktop");
    // Capturing by reference is enough because round calls this while it runs. The arg call binds
    // to the literal alone, so a percent sign in shots is left as it is.
    auto const shotOf = [&](QString const& page) {
        return shot(shots + QStringLiteral("/terminal-mode-%1-%2.png").arg(layout, page));
    };
    QString const typed = QStringLiteral("TYPED-%1").arg(n);

    // The portrait page may open on another of its tabs.
    steps << open(Page::Connect, portrait ? QStringList() : QStringList{QStringLiteral("Current connection")});
    // With an empty act, Walk counts the step as acted on its first poll and asks done from the
    // next one.
    steps << Step{QStringLiteral("no device information"), {}, [](QQuickWindow& window) {
                      return showsNone(window, {QStringLiteral("Receiver Info"), QStringLiteral("Modem Info")});
                  }};
    if (n == 1)
        steps << shotOf(QStringLiteral("connect"));

    steps << open(Page::Terminal, {QStringLiteral("Send")});
    // The predicate passes at once: no answer in the terminal is waited for.
    steps << command(typed, [](QQuickWindow&) { return true; });
    if (n == 1)
        steps << shotOf(QStringLiteral("terminal"));

    steps << open(Page::Satellites, {});
    if (portrait) {
        // 15000 is the default time, spelled out only to reach the field after it: the tab is
        // clicked again when more than 2000 ms pass without the outcome.
        steps << Step{QStringLiteral("table tab"), clickingText(QStringLiteral("Table")),
                      [satellites](QQuickWindow& window) { return tableShows(window, satellites); }, 15000, 2000};
        if (n == 1)
            steps << shotOf(QStringLiteral("satellites-table"));
        steps << Step{QStringLiteral("sky plot tab"), clickingText(QStringLiteral("Skyplot")),
                      [satellites](QQuickWindow& window) {
                          return plotShows(window, satellites) && !maskShown(window);
                      },
                      15000, 2000};
        if (n == 1)
            steps << shotOf(QStringLiteral("satellites-skyplot"));
    } else {
        steps << Step{QStringLiteral("satellites shown"), {}, [satellites](QQuickWindow& window) {
                          return tableShows(window, satellites) && plotShows(window, satellites) && !maskShown(window);
                      }};
        if (n == 1)
            steps << shotOf(QStringLiteral("satellites"));
    }

    steps << open(Page::Menu, {QStringLiteral("Language")});
    if (n == 1)
        steps << shotOf(QStringLiteral("menu"));
}

// Done after `polls` polls of the walk with no received text waiting to be
// shown.
Step settled(QString const& name, int polls)
{
    // std::function copies its closure, so the count sits behind a shared pointer that the copies
    // have in common.
    auto const quiet = std::make_shared<int>(0);
    return {name, {}, [quiet, polls](QQuickWindow& window) {
                QQuickItem* const output = scene::find(window.contentItem(), [](QQuickItem& item) {
                    return item.property("textWaiting").isValid();
                });
                *quiet = output && !output->property("textWaiting").toBool() ? *quiet + 1 : 0;
                // The polls must be consecutive, as waiting text or a missing output sets the
                // count back to 0. Asking for 30 takes about 3 s. The default 15000 ms hold 150
                // polls, the first spent on the empty act, so more than 149 could never be
                // reached.
                return *quiet >= polls;
            }};
}

Step reportMemory(QString const& what)
{
    return {QStringLiteral("memory ") + what, {}, [what](QQuickWindow&) {
                // Reporting from done gives one line for each step, since Walk moves on as soon as
                // it returns true.
                scene::report(what, QString::number(support::LoopWatch::memoryBytes()));
                return true;
            }};
}

} // namespace

QList<Walk::Step> terminalFloodWalk()
{
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return scene::pageButton(window, value(Page::Terminal)) != nullptr;
                  },
                  30000};
    steps << open(Page::Terminal, {QStringLiteral("Send")});
    steps << settled(QStringLiteral("settled before"), 30);
    steps << reportMemory(QStringLiteral("memoryBefore"));
    // Shared by the step that samples and the later one that reports.
    auto const peak = std::make_shared<qint64>(0);
    // The predicate doubles as the sampler: it measures before it looks for the last line, so the
    // look that ends the step counts too. A rise and fall between two looks goes unseen.
    steps << command(QStringLiteral("FLOOD"), [peak](QQuickWindow& window) {
        *peak = qMax(*peak, support::LoopWatch::memoryBytes());
        return terminalOutput(window).contains(QStringLiteral("FLOOD-END"));
    });
    // However slowly a loaded machine lets the flood through.
    steps.last().timeoutMs = 300000;
    steps << Step{QStringLiteral("memory peak"), {}, [peak](QQuickWindow&) {
                      scene::report(QStringLiteral("memoryPeak"), QString::number(*peak));
                      return true;
                  }};
    steps << settled(QStringLiteral("settled after"), 50);
    steps << reportMemory(QStringLiteral("memoryAfter"));
    return steps;
}

QList<Walk::Step> terminalModeWalk(QString const& shots, bool portrait, int satellites)
{
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return scene::pageButton(window, value(Page::Terminal)) != nullptr
                             && scene::pageButton(window, value(Page::Satellites)) != nullptr;
                  },
                  30000};
    round(steps, shots, portrait, satellites, 1);
    round(steps, shots, portrait, satellites, 2);
    // Walk reports the fonts of the page shown after the last step, so this decides that they are
    // the connection page's.
    steps << open(Page::Connect, {});
    return steps;
}

} // namespace e2e
