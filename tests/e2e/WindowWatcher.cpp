/*
 * Drives the window from a 100 ms timer through the stages of Step, one look for each poll. A
 * stage whose condition is not met returns and is tried again on the next poll. Device waits for
 * the expected texts and makes the reports, Settle optionally waits longer, and afterDevice
 * chooses between Language, the crash and the end. The poll count is never set back, so a single
 * time limit covers all the stages together. Items are found by walking the visible tree and
 * reading properties by name.
 */
#include "WindowWatcher.h"

#include "Scene.h"

#include "settings/Enums.h"
#include "utils/AppPath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <algorithm>
#include <csignal>

namespace e2e {

namespace {

// Also the unit of the time limit: with 60000 ms, poll 600 still works and poll 601 times out.
constexpr int pollMs = 100;

} // namespace

using scene::report;

WindowWatcher::WindowWatcher(Plan plan, QObject* parent)
    : QObject(parent)
    , plan_(std::move(plan))
{
    // The timer fires only from a running event loop, so the watcher may be made before there is a
    // window; poll then finds none and waits.
    connect(&timer_, &QTimer::timeout, this, &WindowWatcher::poll);
    timer_.start(pollMs);
}

// Unset variables leave empty texts, empty lists and a settle time of 0, and timeoutMs keeps its
// default. The russian and crash switches go by presence alone: a value of 0 or an empty one still
// turns them on.
WindowWatcher::Plan WindowWatcher::fromEnvironment()
{
    Plan plan;
    // Splitting an empty string would otherwise give one empty text to wait for. With empty parts
    // skipped the list is empty and showsAll passes at once.
    plan.expected = qEnvironmentVariable("VIZIZI_E2E_EXPECT").split(QLatin1Char('|'), Qt::SkipEmptyParts);
    plan.screenshot = qEnvironmentVariable("VIZIZI_E2E_SHOT");
    plan.russian = qEnvironmentVariableIsSet("VIZIZI_E2E_RUSSIAN");
    plan.settleMs = qEnvironmentVariableIntValue("VIZIZI_E2E_SETTLE_MS");
    plan.crash = qEnvironmentVariableIsSet("VIZIZI_E2E_CRASH");
    plan.fit = qEnvironmentVariable("VIZIZI_E2E_FIT").split(QLatin1Char('|'), Qt::SkipEmptyParts);
    return plan;
}

void WindowWatcher::poll()
{
    QQuickWindow* const shown = window();
    // Counted before the window is looked at, so a window that never appears or is never exposed
    // ends the run too.
    if (++polls_ * pollMs > plan_.timeoutMs) {
        if (shown)
            report(QStringLiteral("shown"), shownTexts(*shown).join(QLatin1Char('|')));
        // The stage as its number: 0 Device, 1 Settle, 2 Language.
        report(QStringLiteral("timeout"), QString::number(static_cast<int>(step_)));
        finish(2);
        return;
    }
    if (!shown || !shown->isExposed())
        return;
    switch (step_) {
    case Step::Device:
        if (!showsAll(*shown, plan_.expected))
            return;
        report(QStringLiteral("title"), shown->title());
        report(QStringLiteral("geometry"), QStringLiteral("%1,%2,%3,%4")
                                               .arg(shown->x())
                                               .arg(shown->y())
                                               .arg(shown->width())
                                               .arg(shown->height()));
        report(QStringLiteral("shown"), shownTexts(*shown).join(QLatin1Char('|')));
        report(QStringLiteral("pages"), pageButtons(*shown));
        for (QString const& text : plan_.fit)
            report(QStringLiteral("fit:") + text, fits(*shown, text));
        report(QStringLiteral("font"), QGuiApplication::font().family());
        report(QStringLiteral("folder"), utils::AppPath::root());
        report(QStringLiteral("scripts"), utils::AppPath::assets(QStringLiteral("scripts")));
        // A failed save is reported with an empty value instead of the path.
        if (!plan_.screenshot.isEmpty())
            report(QStringLiteral("screenshot"), shown->grabWindow().save(plan_.screenshot) ? plan_.screenshot
                                                                                            : QString());
        if (plan_.settleMs > 0) {
            // This clock runs in real time, unlike the poll count, which goes on meanwhile and can
            // still time the stage out.
            settle_.start();
            step_ = Step::Settle;
            return;
        }
        afterDevice();
        break;
    case Step::Settle:
        if (settle_.elapsed() < plan_.settleMs)
            return;
        report(QStringLiteral("status"), statusLine(*shown));
        afterDevice();
        break;
    // Each poll does the first thing still undone and returns: open the menu page, choose the row,
    // then wait for the texts. A click without effect is therefore repeated on the next poll.
    case Step::Language: {
        // The menu page through its tool-bar button, then the language row.
        QQuickItem* const russian = find(shown->contentItem(), [](QQuickItem& item) {
            return item.property("text").toString() == QStringLiteral("Русский");
        });
        if (!russian) {
            int const menu = static_cast<int>(settings::Enums::LastActivePage::Menu);
            QQuickItem* const menuButton = find(shown->contentItem(), [menu](QQuickItem& item) {
                // srcImage marks a tool-bar button; an item without a page property would read as
                // page 0.
                return item.property("srcImage").isValid() && item.property("page").toInt() == menu;
            });
            if (menuButton)
                click(*shown, *menuButton);
            return;
        }
        if (!russian->property("checked").toBool()) {
            click(*shown, *russian);
            return;
        }
        if (!showsAll(*shown, {QStringLiteral("О Программе"), QStringLiteral("Версия"), QStringLiteral("Дата")}))
            return;
        report(QStringLiteral("title"), shown->title());
        report(QStringLiteral("shown"), shownTexts(*shown).join(QLatin1Char('|')));
        finish(0);
        break;
    }
    case Step::Done:
        break;
    }
}

// Russian goes before crash: with both set, the language stage ends the run with 0 and no crash is
// raised.
void WindowWatcher::afterDevice()
{
    if (plan_.russian) {
        step_ = Step::Language;
        return;
    }
    if (plan_.crash) {
        // The log gets this line before the report is written.
        qInfo("e2e crash");
        std::raise(SIGSEGV);
    }
    finish(0);
}

QString WindowWatcher::fits(QQuickWindow& window, QString const& text) const
{
    // Asking for truncated as well passes over items, such as a button, that have the same text
    // but do not lay it out themselves.
    QQuickItem* const item = find(window.contentItem(), [&text](QQuickItem& each) {
        return each.property("text").toString() == text && each.property("truncated").isValid();
    });
    if (!item)
        return QStringLiteral("missing");
    qreal const width = item->property("contentWidth").toReal();
    qreal const height = item->property("contentHeight").toReal();
    // Elided text may well fit its box, so truncated is tested by itself. The half pixel allows
    // for fractional sizes: 100.4 in a width of 100 passes, 100.6 does not.
    bool const whole = !item->property("truncated").toBool() && item->property("lineCount").toInt() == 1
                       && width <= item->width() + 0.5 && height <= item->height() + 0.5;
    if (whole)
        return QStringLiteral("ok");
    return QStringLiteral("cut %1x%2 in %3x%4, %5 lines%6")
        .arg(width)
        .arg(height)
        .arg(item->width())
        .arg(item->height())
        .arg(item->property("lineCount").toInt())
        .arg(item->property("truncated").toBool() ? QStringLiteral(", elided") : QString());
}

QString WindowWatcher::statusLine(QQuickWindow& window) const
{
    // The window's footer is the status bar, with its text and colour.
    auto* const bar = window.property("footer").value<QQuickItem*>();
    if (!bar)
        return QStringLiteral("none");
    // A bar with nothing to say gives just "message:", which differs from the "none" of a window
    // without a bar.
    return (bar->property("error").toBool() ? QStringLiteral("error:") : QStringLiteral("message:"))
           + bar->property("message").toString();
}

QQuickWindow* WindowWatcher::window() const
{
    // Top-level windows of other kinds are passed over; null until a Qt Quick window exists.
    for (QWindow* each : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(each))
            return quick;
    }
    return nullptr;
}

QString WindowWatcher::pageButtons(QQuickWindow& window) const
{
    QList<QQuickItem*> buttons;
    // A std::function, because a lambda held in auto could not call itself by name.
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->property("srcImage").isValid() && item->property("page").isValid())
            buttons << item;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(window.contentItem());
    // Tree order need not be screen order, so the buttons are sorted by their left edge in the
    // scene.
    std::sort(buttons.begin(), buttons.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF()).x() < b->mapToScene(QPointF()).x();
    });
    QStringList pages;
    // valueToKey gives null for a number outside the enum, which becomes an empty entry between
    // the commas.
    for (QQuickItem* button : buttons)
        pages << QString::fromLatin1(QMetaEnum::fromType<settings::Enums::LastActivePage>().valueToKey(
            button->property("page").toInt()));
    return pages.join(QLatin1Char(','));
}

QStringList WindowWatcher::shownTexts(QQuickWindow& window) const
{
    return scene::texts(window);
}

bool WindowWatcher::showsAll(QQuickWindow& window, QStringList const& texts) const
{
    QStringList const shown = shownTexts(window);
    // Whole texts are compared, not parts of them; order does not matter.
    for (QString const& text : texts) {
        if (!shown.contains(text))
            return false;
    }
    return true;
}

QQuickItem* WindowWatcher::find(QQuickItem* item, std::function<bool(QQuickItem&)> const& matches) const
{
    // A hidden item rules out its whole subtree. Otherwise the search goes depth first, a parent
    // before its children.
    if (!item->isVisible())
        return nullptr;
    if (matches(*item))
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* const found = find(child, matches))
            return found;
    }
    return nullptr;
}

void WindowWatcher::click(QQuickWindow& window, QQuickItem& item)
{
    // The click goes to a point of the window, not to the item, so whatever lies on top there
    // receives it.
    QPointF const centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void WindowWatcher::finish(int code)
{
    // exit only asks the event loop to end, so the stage and the timer are put to rest first and
    // no further poll acts.
    step_ = Step::Done;
    timer_.stop();
    QCoreApplication::exit(code);
}

} // namespace e2e
