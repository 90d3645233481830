/*
 * Builds a walk through the modem's pages, first in English and then in Russian, as a list of
 * steps that act on the window only when run. A step's first function acts and its second tells
 * whether the result is there; an empty action leaves only the wait. The English pass changes and
 * saves a parameter, the Russian one checks that English texts are gone. The reboot and the
 * dropped connection come between them.
 */
#include "ModemWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace e2e {

namespace {

using namespace steps;

// The UHF receive frequency's field, by the value it shows.
QQuickItem* frequencyField(QQuickWindow& window, QString const& shown)
{
    // An item without a validator is passed over even if it shows the same text. The text must
    // match exactly, so the field is no longer found by its old value once another is typed.
    return scene::find(window.contentItem(), [&shown](QQuickItem& item) {
        return item.property("validator").isValid() && item.property("text").toString() == shown;
    });
}

QQuickItem* reachableText(QQuickWindow& window, QString const& text)
{
    // Null also while the text exists but cannot be reached, so the same lookup serves to wait for
    // Save and to click it.
    QQuickItem* const item = scene::byText(window, text);
    return item && scene::reachable(*item) ? item : nullptr;
}

void walkPages(QList<Step>& steps, QString const& shots, bool russian)
{
    QString const language = russian ? QStringLiteral("ru") : QStringLiteral("en");
    auto const shotOf = [&](Page page) {
        // Here arg() fills in only the file name, as it binds tighter than the +; a percent sign
        // in `shots` is left alone.
        return shot(shots + QStringLiteral("/modem-%1-%2.png").arg(nameOf(page), language));
    };

    // The parameters: the modem's configuration; in English the receive
    // frequency changed to 440 MHz and saved.
    steps << open(Page::ReceiverParams, russian ? QStringList{QStringLiteral("Обновить"), QStringLiteral("UHF")}
                                                : QStringList{QStringLiteral("Update"), QStringLiteral("UHF")});
    if (russian) {
        // The Russian words were given to open() above; this step waits until the English ones are
        // gone as well.
        steps << Step{QStringLiteral("parameters in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Update"), QStringLiteral("Information"),
                                                    QStringLiteral("Parameters"), QStringLiteral("Changes")});
                      }};
    } else {
        steps << Step{QStringLiteral("open UHF"),
                      [](QQuickWindow& window) {
                          // A field within reach means the section is already open, so its header
                          // is not clicked again.
                          QQuickItem* const field = frequencyField(window, QStringLiteral("433.125"));
                          if (field && scene::reachable(*field))
                              return true;
                          QQuickItem* const header = scene::byText(window, QStringLiteral("UHF"));
                          if (!header)
                              return false;
                          scene::click(window, *header);
                          return true;
                      },
                      [](QQuickWindow& window) {
                          QQuickItem* const field = frequencyField(window, QStringLiteral("433.125"));
                          return field && scene::reachable(*field);
                      }};
        // The field is found by its old value 433.125, which the typing replaces; the step is
        // therefore done when Save can be reached, not when the field is found again.
        steps << Step{QStringLiteral("RX 440"),
                      [](QQuickWindow& window) {
                          QQuickItem* const field = frequencyField(window, QStringLiteral("433.125"));
                          if (!field)
                              return false;
                          scene::click(window, *field);
                          field->forceActiveFocus();
                          scene::type(window, QStringLiteral("440"), true);
                          return true;
                      },
                      [](QQuickWindow& window) { return reachableText(window, QStringLiteral("Save")) != nullptr; }};
        // Taken between typing and saving, so the English picture has Save still on offer.
        steps << shotOf(Page::ReceiverParams);
        steps << Step{QStringLiteral("save"),
                      clicking([](QQuickWindow& window) { return reachableText(window, QStringLiteral("Save")); }),
                      [](QQuickWindow& window) {
                          return statusMessage(window) == QStringLiteral("Modem parameters have been saved successfully");
                      }};
    }
    if (russian)
        steps << shotOf(Page::ReceiverParams);

    // The terminal.
    steps << open(Page::Terminal, {russian ? QStringLiteral("Отправить") : QStringLiteral("Send")});
    if (russian) {
        steps << Step{QStringLiteral("terminal in Russian"), {},
                      [](QQuickWindow& window) { return showsNone(window, {QStringLiteral("Send")}); }};
    }
    steps << shotOf(Page::Terminal);

    // The tools: the reboot section.
    QString const section = russian ? QStringLiteral("Перезагрузка модема") : QStringLiteral("Reboot Modem");
    QString const reboot = russian ? QStringLiteral("Перезагрузить") : QStringLiteral("Reboot");
    // The tools come last because modemWalk goes straight on to the reboot from this page after
    // the English pass, with the section expanded.
    steps << open(Page::Tools, {section});
    steps << expandTo(section, reboot);
    if (russian) {
        steps << Step{QStringLiteral("tools in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Reboot Modem"), QStringLiteral("Reboot"),
                                                    QStringLiteral("Firmware"), QStringLiteral("Additional")});
                      }};
    }
    steps << shotOf(Page::Tools);
}

} // namespace

QList<Walk::Step> modemWalk(QString const& shots)
{
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return showsAll(window, {QStringLiteral("Current connection"), QStringLiteral("Modem Info")})
                             && scene::pageButton(window, value(Page::Tools)) != nullptr;
                  }};
    steps << shot(shots + QStringLiteral("/modem-connect-en.png"));
    walkPages(steps, shots, false);

    // The reboot from the tools page: the connection page counts down to
    // the reconnection, which comes at once through the main model.
    rebootAndReconnect(steps, QStringLiteral("Are you sure to reboot the modem?"), Page::Tools);

    // Russian, then the modem goes away on a typed command: only the
    // connection page is left; its switch opens the connection again.
    russianDropAndReconnect(steps, Page::Tools, shots + QStringLiteral("/modem-dropped-ru.png"));
    // Needs the window in Russian and the modem connected again, as the step before leaves them.
    walkPages(steps, shots, true);
    return steps;
}

} // namespace e2e
