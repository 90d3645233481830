/*
 * Builds the steps that walks are put together from, mostly as an action that reports whether it
 * could act and a check that looks for the outcome in the scene. The lambdas copy their arguments,
 * since they run after the function that made them has returned, and look items up anew on each
 * call instead of keeping pointers to them. Only `searching` carries state from call to call. The
 * helpers that append several steps depend on their order, as each step starts from what the one
 * before left on the window.
 */
#include "Steps.h"

#include "Model.h"
#include "Scene.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace e2e::steps {

int value(Page page)
{
    return static_cast<int>(page);
}

QString nameOf(Page page)
{
    return QString::fromLatin1(QMetaEnum::fromType<Page>().valueToKey(value(page))).toLower();
}

std::optional<Page> pageNamed(QString const& name)
{
    bool known = false;
    // The lookup is case-sensitive, so the lower-case result of `nameOf` does not lead back to its
    // page: "ReceiverParams" is known, "receiverparams" is not.
    int const page = QMetaEnum::fromType<Page>().keyToValue(name.toLatin1().constData(), &known);
    return known ? std::optional<Page>(static_cast<Page>(page)) : std::nullopt;
}

bool showsAll(QQuickWindow& window, QStringList const& texts)
{
    // Gathered once for all comparisons. A text must equal an item's whole text, and an empty list
    // is satisfied at once, so `open` with no content waits for the page alone.
    QStringList const shown = scene::texts(window);
    for (QString const& text : texts) {
        if (!shown.contains(text))
            return false;
    }
    return true;
}

bool showsNone(QQuickWindow& window, QStringList const& texts)
{
    QStringList const shown = scene::texts(window);
    for (QString const& text : texts) {
        if (shown.contains(text))
            return false;
    }
    return true;
}

// Clicks the item that `find` gives, once it is there.
std::function<bool(QQuickWindow&)> clicking(std::function<QQuickItem*(QQuickWindow&)> find)
{
    return [find](QQuickWindow& window) {
        QQuickItem* const item = find(window);
        if (!item)
            return false;
        scene::click(window, *item);
        return true;
    };
}

std::function<bool(QQuickWindow&)> clickingText(QString const& text)
{
    return clicking([text](QQuickWindow& window) { return scene::byText(window, text); });
}

// The page through its tool-bar button; done once the page shows and holds
// every text of `content`.
Step open(Page page, QStringList const& content)
{
    return {QStringLiteral("open ") + nameOf(page),
            // Not while a popup or its leaving overlay could take the click.
            clicking([page](QQuickWindow& window) {
                return scene::popupShown(window) ? nullptr : scene::pageButton(window, value(page));
            }),
            [page, content](QQuickWindow& window) {
                // `scene::page` also finds a hidden page, hence the separate look at its
                // visibility.
                QQuickItem* const shown = scene::page(window, value(page));
                return scene::activePage(window) == value(page) && shown && shown->isVisible()
                       && showsAll(window, content);
            },
            15000, 2000};
}

Step shot(QString const& path)
{
    return {QStringLiteral("shot ") + path, [path](QQuickWindow& window) { return scene::save(window, path); }, {}};
}

Step untilGone(Page page, int ms)
{
    return {QStringLiteral("watched until the receiver goes"), {},
            [page](QQuickWindow& window) {
                // As `scene::page` searches hidden items too, this waits until the page has left
                // the item tree, not merely until it is hidden.
                return scene::activePage(window) == value(Page::Connect) && !scene::page(window, value(page));
            },
            ms};
}

QQuickItem* buttonIn(QQuickItem* within, QString const& text)
{
    return within ? scene::find(within,
                                [&text](QQuickItem& item) {
                                    // `pressed` tells a button from a plain label with the same
                                    // text. `isEnabled()` is also false when an ancestor is
                                    // disabled.
                                    return item.property("text").toString() == text
                                           && item.property("pressed").isValid() && item.isEnabled();
                                })
                  : nullptr;
}

bool clickScrolledTo(QQuickWindow& window, QQuickItem& button)
{
    if (scene::reachable(button)) {
        scene::click(window, button);
        return true;
    }
    // The items in a flickable sit below its content item, so the climb goes on to the nearest
    // ancestor that has `contentY` itself.
    QQuickItem* list = button.parentItem();
    while (list && !list->property("contentY").isValid())
        list = list->parentItem();
    if (!list)
        return false;
    qreal const below = button.mapToItem(list, QPointF(0, button.height())).y() - list->height();
    qreal const most = list->property("contentHeight").toReal() - list->height();
    // Scrolls by what is hidden below the edge plus a margin of 10, but not past the end. With a
    // list 400 high, a content height of 900, `contentY` 50 and the button's lower edge at 530,
    // `below` is 130, `most` is 500 and the new `contentY` is 190. The result is still false after
    // scrolling: the click comes in a later call, once the button is reachable.
    list->setProperty("contentY", std::min(most, list->property("contentY").toReal() + std::max(below, 0.0) + 10));
    return false;
}

// The terminal's command field.
QQuickItem* commandField(QQuickWindow& window)
{
    return scene::find(window.contentItem(),
                       [](QQuickItem& item) {
                           // The field is recognised by a method it declares; the index is -1 for
                           // items without it.
                           return item.metaObject()->indexOfMethod("nextCmd()") >= 0 && item.isEnabled();
                       });
}

// The terminal's output area.
QString terminalOutput(QQuickWindow& window)
{
    QQuickItem* const output = scene::find(window.contentItem(), [](QQuickItem& item) {
        return item.property("bufferSize").isValid() && item.property("text").isValid();
    });
    return output ? output->property("text").toString() : QString();
}

QString statusMessage(QQuickWindow& window)
{
    auto* const bar = window.property("footer").value<QQuickItem*>();
    return bar ? bar->property("message").toString() : QString();
}

// A command typed on the terminal page and sent with Return.
Step command(QString const& text, std::function<bool(QQuickWindow&)> done)
{
    return {QStringLiteral("type ") + text,
            [text](QQuickWindow& window) {
                QQuickItem* const field = commandField(window);
                if (!field)
                    return false;
                scene::click(window, *field);
                // `scene::type` names no item, so its keys reach this field only while it has the
                // active focus.
                field->forceActiveFocus();
                scene::type(window, text, true);
                return true;
            },
            std::move(done)};
}

QQuickItem* confirmButton(QQuickWindow& window, QString const& text)
{
    return scene::find(window.contentItem(), [&text](QQuickItem& item) {
        return item.property("confirmText").isValid() && item.property("text").toString() == text;
    });
}

Step expandTo(QString const& section, QString const& button)
{
    return {QStringLiteral("expand ") + section,
            [section, button](QQuickWindow& window) {
                // A button that can already be reached needs no click; one on the header of an
                // open section could close it again.
                QQuickItem* const found = confirmButton(window, button);
                if (found && scene::reachable(*found))
                    return true;
                QQuickItem* const header = scene::byText(window, section);
                if (!header)
                    return false;
                scene::click(window, *header);
                return true;
            },
            [button](QQuickWindow& window) {
                // Finding the button is not enough: in a collapsed section it can still count as
                // visible while a clipping ancestor cuts it off.
                QQuickItem* const found = confirmButton(window, button);
                return found && scene::reachable(*found);
            }};
}

namespace {

// The last connection's switch while it is off and the panel shows
// `title`: on, the attempt before is still being closed, and a click would
// close it instead.
QQuickItem* lastConnectionSwitch(QQuickWindow& window, QString const& title)
{
    QQuickItem* const row = scene::find(window.contentItem(), [](QQuickItem& item) {
        return item.property("lastConnection").isValid();
    });
    if (!row || !scene::shows(window, title))
        return nullptr;
    // Searched below the row only, so that another checkable item elsewhere in the window is not
    // taken for this switch.
    QQuickItem* const box = scene::find(row, [](QQuickItem& item) {
        return item.property("checked").isValid() && item.property("checkable").isValid() && item.isEnabled();
    });
    return box && !box->property("checked").toBool() ? box : nullptr;
}

} // namespace

// The count is held by a shared pointer because copying a `std::function` copies what it captured;
// all copies of the action must go on with the same count.
std::function<bool(QQuickWindow&)> searching(QString const& name, QString const& title, bool open)
{
    // The searches started here or by the program.
    auto const searches = std::make_shared<int>(open ? 0 : 1);
    // With `open` the count starts at 0: the first click makes it 1, and later calls return true
    // without clicking unless the status line says that nothing was found. Then a second click
    // makes it 2, after which no call clicks again. Without `open` the program's own search counts
    // as the first, so there is one click at most.
    return [searches, name, title](QQuickWindow& window) {
        // Compared with the translated message, so that the test also holds after the language has
        // been changed.
        bool const foundNothing = statusMessage(window)
                                  == QCoreApplication::translate("QObject", "A suitable receiver was not found");
        if (*searches > 1 || (*searches == 1 && !foundNothing))
            return true;
        QQuickItem* const box = lastConnectionSwitch(window, title);
        // Leaves the count as it is, so a call made while the switch cannot be used does not spend
        // the one repeat.
        if (!box)
            return false;
        if (*searches == 1)
            scene::report(QStringLiteral("searched again"), name);
        ++*searches;
        scene::click(window, *box);
        return true;
    };
}

Step found()
{
    // The title is the English one, so this step belongs before any change of language. The
    // tool-bar button of the files page serves as the sign that the receiver's pages are there.
    return {QStringLiteral("found"), searching(QStringLiteral("found"), QStringLiteral("Last connection"), false),
            [](QQuickWindow& window) { return scene::pageButton(window, value(Page::Files)) != nullptr; }, 15000, 1000};
}

Step shortenedReconnection(Page back)
{
    return {QStringLiteral("reconnection"),
            [](QQuickWindow& window) {
                auto* const model = qobject_cast<Model*>(scene::mainModel(window));
                if (!model)
                    return false;
                emit model->reconnectEx(1);
                return true;
            },
            [back](QQuickWindow& window) { return scene::page(window, value(back)) != nullptr; }, 5000};
}

void rebootAndReconnect(QList<Step>& steps, QString const& question, Page gone)
{
    // Clicked again while no question shows, as a user would: on a loaded
    // machine a click can be lost, and nothing else brings the question.
    steps << Step{QStringLiteral("reboot"),
                  [](QQuickWindow& window) {
                      // A popup on the window (the question on its way, or
                      // one going) would take the click.
                      if (scene::popupShown(window))
                          return true;
                      // The tools page and the button's section must be open already, for instance
                      // through `expandTo`; until the button can be reached, this only returns
                      // false.
                      QQuickItem* const button = confirmButton(window, QStringLiteral("Reboot"));
                      if (!button || !scene::reachable(*button))
                          return false;
                      scene::click(window, *button);
                      return true;
                  },
                  [question](QQuickWindow& window) { return scene::shows(window, question); }, 15000, 3000};
    // The question going away proves nothing about the restart, so the step waits for the
    // connection page, the loss of the device's page and the countdown in the status line. Only
    // the start of that message is compared, as the rest of it may change.
    steps << Step{QStringLiteral("confirm reboot"), clickingText(QStringLiteral("Yes")), [gone](QQuickWindow& window) {
                      return scene::activePage(window) == value(Page::Connect) && !scene::page(window, value(gone))
                             && statusMessage(window).startsWith(QStringLiteral("Reconnect in"));
                  }};
    // Comes after the countdown has been seen, since shortening it makes sense only once it runs.
    steps << shortenedReconnection(gone);
    steps << Step{QStringLiteral("found again"), {}, [](QQuickWindow& window) {
                      return scene::shows(window, QStringLiteral("Current connection"));
                  }};
}

void russianDropAndReconnect(QList<Step>& steps, Page mark, QString const& shotPath)
{
    steps << open(Page::Menu, {QStringLiteral("Русский")});
    // "Язык" on the window shows that the new language is in effect; the reconnection below looks
    // for its panel by a Russian title and would not find it otherwise.
    steps << Step{QStringLiteral("choose Russian"), clickingText(QStringLiteral("Русский")),
                  [](QQuickWindow& window) { return scene::shows(window, QStringLiteral("Язык")); }};
    steps << open(Page::Terminal, {});
    // Both the page and its tool-bar button must be gone, so that the screenshot that follows
    // shows the window without the device.
    steps << command(QStringLiteral("BYE"), [mark](QQuickWindow& window) {
        return scene::activePage(window) == value(Page::Connect) && !scene::page(window, value(mark))
               && !scene::pageButton(window, value(mark));
    });
    steps << shot(shotPath);
    // The count starts at 0 here, so the first click on the switch opens the connection and a
    // second follows only after a search that found nothing. The step is done when the page `mark`
    // exists again, shown or not.
    steps << Step{QStringLiteral("reconnect"),
                  searching(QStringLiteral("reconnect"), QStringLiteral("Последнее соединение"), true),
                  [mark](QQuickWindow& window) { return scene::page(window, value(mark)) != nullptr; }, 15000, 1000};
}

} // namespace e2e::steps
