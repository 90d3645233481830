#include "ReceiverWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace e2e {

namespace {

using namespace steps;

// The satellites page's elevation mask field.
QQuickItem* maskField(QQuickWindow& window)
{
    return scene::find(window.contentItem(),
                       [](QQuickItem& item) { return item.objectName() == QStringLiteral("elMaskField"); });
}

// The receiver's pages, walked with one action each. Russian when `russian`.
void walkPages(QList<Step>& steps, QString const& shots, bool russian)
{
    QString const language = russian ? QStringLiteral("ru") : QStringLiteral("en");
    auto const shotOf = [&](Page page) {
        return shot(shots + QStringLiteral("/receiver-%1-%2.png").arg(nameOf(page), language));
    };

    // The receiver parameters: the message outputs per port as the
    // receiver lists them; GGA on COM1 switched off.
    QStringList const params = russian ? QStringList{QStringLiteral("Измерения"), QStringLiteral("Порты"),
                                                     QStringLiteral("Параметры")}
                                       : QStringList{QStringLiteral("Measurements"), QStringLiteral("Ports"),
                                                     QStringLiteral("Parameters")};
    // Once GGA is off, COM1 has no output left to list.
    steps << open(Page::ReceiverParams,
                  russian ? params : params + QStringList{QStringLiteral("COM1"), QStringLiteral("GGA")});
    if (russian) {
        steps << Step{QStringLiteral("parameters in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Measurements"), QStringLiteral("Ports"),
                                                    QStringLiteral("Parameters")});
                      }};
    } else {
        auto const ggaSwitch = [](QQuickWindow& window) -> QQuickItem* {
            QQuickItem* const row = scene::find(window.contentItem(), [](QQuickItem& item) {
                return item.property("message").toString() == QStringLiteral("GGA");
            });
            return row ? scene::find(row, [](QQuickItem& item) {
                return item.property("switchCheckedHandleColor").isValid();
            })
                       : nullptr;
        };
        steps << Step{QStringLiteral("GGA output off"), clicking(ggaSwitch), [ggaSwitch](QQuickWindow& window) {
                          QQuickItem* const toggle = ggaSwitch(window);
                          return toggle && !toggle->property("checked").toBool();
                      }};
    }
    steps << shotOf(Page::ReceiverParams);

    // The terminal: a typed command and the device's answer in the output.
    steps << open(Page::Terminal, {russian ? QStringLiteral("Отправить") : QStringLiteral("Send")});
    if (!russian) {
        steps << command(QStringLiteral("PRINT,HELLO"), [](QQuickWindow& window) {
            return terminalOutput(window).contains(QStringLiteral("HELLO-FROM-PEER"));
        });
    } else {
        steps << Step{QStringLiteral("terminal in Russian"), {},
                      [](QQuickWindow& window) { return showsNone(window, {QStringLiteral("Send")}); }};
    }
    steps << shotOf(Page::Terminal);

    // The files: the list as the receiver sent it; B9 deleted.
    QStringList const files = russian ? QStringList{QStringLiteral("Текущий"), QStringLiteral("Параметры записи")}
                                      : QStringList{QStringLiteral("Current"), QStringLiteral("Record Parameters")};
    steps << open(Page::Files, files + QStringList{QStringLiteral("B10")});
    if (russian) {
        steps << Step{QStringLiteral("files in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Current"), QStringLiteral("Record Parameters"),
                                                    QStringLiteral("Name"), QStringLiteral("Size"),
                                                    QStringLiteral("Date"), QStringLiteral("Start")});
                      }};
    } else {
        steps << Step{QStringLiteral("select B9"), clickingText(QStringLiteral("B9")), {}};
        steps << Step{QStringLiteral("delete B9"), clicking([](QQuickWindow& window) -> QQuickItem* {
                          QQuickItem* const toolbar = scene::find(window.contentItem(), [](QQuickItem& item) {
                              return item.property("fileSelected").isValid();
                          });
                          if (!toolbar || toolbar->childItems().isEmpty() || !toolbar->childItems()[0]->isEnabled())
                              return nullptr;
                          return toolbar->childItems()[0];
                      }),
                      [](QQuickWindow& window) { return scene::shows(window, QStringLiteral("Are you sure to delete B9?")); }};
        steps << Step{QStringLiteral("confirm"), clickingText(QStringLiteral("Yes")), [](QQuickWindow& window) {
                          return !scene::shows(window, QStringLiteral("B9")) && scene::shows(window, QStringLiteral("B10"));
                      }};
    }
    steps << shotOf(Page::Files);

    // The satellites: the receiver's mask in the field; a new one typed.
    steps << open(Page::Satellites, {});
    steps << Step{QStringLiteral("mask shown"), {}, [russian](QQuickWindow& window) {
                      QQuickItem* const field = maskField(window);
                      return field && field->property("text").toString() == (russian ? "15" : "10");
                  }};
    if (russian) {
        steps << Step{QStringLiteral("satellites in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Elevation Mask"), QStringLiteral("Elevation cut-off"),
                                                    QStringLiteral("Table"), QStringLiteral("Skyplot")});
                      }};
    } else {
        steps << Step{QStringLiteral("set mask 15"),
                      [](QQuickWindow& window) {
                          QQuickItem* const field = maskField(window);
                          if (!field)
                              return false;
                          scene::click(window, *field);
                          field->forceActiveFocus();
                          scene::type(window, QStringLiteral("15"), true);
                          return true;
                      },
                      [](QQuickWindow& window) {
                          QQuickItem* const field = maskField(window);
                          QQuickItem* const ring = scene::find(window.contentItem(), [](QQuickItem& item) {
                              return item.objectName() == QStringLiteral("elMask");
                          });
                          return field && field->property("text").toString() == QStringLiteral("15") && ring
                                 && ring->property("degrees").toInt() == 15;
                      }};
    }
    steps << shotOf(Page::Satellites);

    // The tools: the reboot panel; the walk in English reboots.
    QString const reboot = russian ? QStringLiteral("Перезагрузка") : QStringLiteral("Reboot");
    steps << open(Page::Tools, {reboot});
    if (russian) {
        steps << Step{QStringLiteral("tools in Russian"), {}, [](QQuickWindow& window) {
                          return showsNone(window, {QStringLiteral("Reboot"), QStringLiteral("Reboot Receiver"),
                                                    QStringLiteral("Shutdown"), QStringLiteral("Fast Restart"),
                                                    QStringLiteral("Reset to Factory Settings"),
                                                    QStringLiteral("Firmware Loader"), QStringLiteral("Additional"),
                                                    QStringLiteral("Scatter Plot"), QStringLiteral("Distance to Last"),
                                                    QStringLiteral("Ntrip Client"), QStringLiteral("Select"),
                                                    QStringLiteral("Start")});
                      }};
    }
    steps << shotOf(Page::Tools);
}

// The reboot on the tools page: confirmed, the connection page comes back
// counting down to the reconnection, which the walk shortens through the
// main model; the pages are built again on the new connection.
void reboot(QList<Step>& steps)
{
    steps << open(Page::Tools, {QStringLiteral("Reboot Receiver")});
    steps << expandTo(QStringLiteral("Reboot Receiver"), QStringLiteral("Reboot"));
    rebootAndReconnect(steps, QStringLiteral("Are you sure to REBOOT the receiver?"), Page::Files);
}

} // namespace

QList<Walk::Step> showPage(QString const& page, bool terminalMode)
{
    std::optional<Page> const shown = pageNamed(page);
    QList<Step> steps;
    // The terminal mode searches for no device and has no files page: its
    // tool bar is up once the connection is.
    Page const sign = terminalMode ? Page::Terminal : Page::Files;
    steps << Step{QStringLiteral("found"), {}, [sign](QQuickWindow& window) {
                      return scene::pageButton(window, value(sign)) != nullptr;
                  }};
    if (shown)
        steps << open(*shown, {});
    return steps;
}

QList<Walk::Step> receiverWalk(QString const& shots)
{
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return showsAll(window, {QStringLiteral("Current connection"), QStringLiteral("Receiver Info")})
                             && scene::pageButton(window, value(Page::Files)) != nullptr;
                  }};
    steps << shot(shots + QStringLiteral("/receiver-connect-en.png"));
    walkPages(steps, shots, false);
    reboot(steps);

    // Russian from the menu page, then the receiver goes away: the window is
    // back on the connection page with no receiver page left; the last
    // connection opened again with its switch brings the pages back, built
    // again in Russian.
    russianDropAndReconnect(steps, Page::Files, shots + QStringLiteral("/receiver-dropped-ru.png"));
    steps << open(Page::Files, {QStringLiteral("B10")});

    walkPages(steps, shots, true);
    return steps;
}

} // namespace e2e
