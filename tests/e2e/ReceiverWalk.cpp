#include "ReceiverWalk.h"

#include "Model.h"
#include "Scene.h"
#include "settings/Enums.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariant>

namespace e2e {

namespace {

using Page = settings::Enums::LastActivePage;
using Step = Walk::Step;

int value(Page page)
{
    return static_cast<int>(page);
}

QString nameOf(Page page)
{
    return QString::fromLatin1(QMetaEnum::fromType<Page>().valueToKey(value(page))).toLower();
}

bool showsAll(QQuickWindow& window, QStringList const& texts)
{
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
            clicking([page](QQuickWindow& window) { return scene::pageButton(window, value(page)); }),
            [page, content](QQuickWindow& window) {
                QQuickItem* const shown = scene::page(window, value(page));
                return scene::activePage(window) == value(page) && shown && shown->isVisible()
                       && showsAll(window, content);
            }};
}

Step shot(QString const& path)
{
    return {QStringLiteral("shot ") + path, [path](QQuickWindow& window) { return scene::save(window, path); }, {}};
}

// The terminal's command field.
QQuickItem* commandField(QQuickWindow& window)
{
    return scene::find(window.contentItem(),
                       [](QQuickItem& item) {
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

// The satellites page's elevation mask field.
QQuickItem* maskField(QQuickWindow& window)
{
    return scene::find(window.contentItem(),
                       [](QQuickItem& item) { return item.objectName() == QStringLiteral("elMaskField"); });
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
                field->forceActiveFocus();
                scene::type(window, text, true);
                return true;
            },
            std::move(done)};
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
    auto const rebootButton = [](QQuickWindow& window) {
        return scene::find(window.contentItem(), [](QQuickItem& item) {
            return item.property("confirmText").isValid() && item.property("text").toString() == QStringLiteral("Reboot");
        });
    };
    steps << Step{QStringLiteral("expand reboot"),
                  [rebootButton](QQuickWindow& window) {
                      QQuickItem* const button = rebootButton(window);
                      if (button && scene::reachable(*button))
                          return true;
                      QQuickItem* const header = scene::byText(window, QStringLiteral("Reboot Receiver"));
                      if (!header)
                          return false;
                      scene::click(window, *header);
                      return true;
                  },
                  [rebootButton](QQuickWindow& window) {
                      QQuickItem* const button = rebootButton(window);
                      return button && scene::reachable(*button);
                  }};
    steps << Step{QStringLiteral("reboot"), clicking(rebootButton),
                  [](QQuickWindow& window) { return scene::shows(window, QStringLiteral("Are you sure to REBOOT the receiver?")); }};
    steps << Step{QStringLiteral("confirm reboot"), clickingText(QStringLiteral("Yes")), [](QQuickWindow& window) {
                      return scene::activePage(window) == value(Page::Connect) && !scene::page(window, value(Page::Files))
                             && statusMessage(window).startsWith(QStringLiteral("Reconnect in"));
                  }};
    steps << Step{QStringLiteral("reconnection"),
                  [](QQuickWindow& window) {
                      auto* const model = qobject_cast<Model*>(scene::mainModel(window));
                      if (!model)
                          return false;
                      emit model->reconnectEx(1);
                      return true;
                  },
                  [](QQuickWindow& window) {
                      return scene::page(window, value(Page::Files)) != nullptr
                             && scene::shows(window, QStringLiteral("Current connection"));
                  },
                  5000};
}

} // namespace

QList<Walk::Step> showPage(QString const& page)
{
    bool known = false;
    int const shown = QMetaEnum::fromType<Page>().keyToValue(page.toLatin1().constData(), &known);
    QList<Step> steps;
    steps << Step{QStringLiteral("found"), {}, [](QQuickWindow& window) {
                      return scene::pageButton(window, value(Page::Files)) != nullptr;
                  }, 30000};
    if (known)
        steps << open(static_cast<Page>(shown), {});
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

    // Russian from the menu page; the pages, built again on the next
    // connection, all speak it.
    steps << open(Page::Menu, {QStringLiteral("Русский")});
    steps << Step{QStringLiteral("choose Russian"), clickingText(QStringLiteral("Русский")),
                  [](QQuickWindow& window) { return scene::shows(window, QStringLiteral("Язык")); }};

    // The receiver goes away: the window is back on the connection page
    // with no receiver page left.
    steps << open(Page::Terminal, {});
    steps << command(QStringLiteral("BYE"), [](QQuickWindow& window) {
        return scene::activePage(window) == value(Page::Connect) && !scene::page(window, value(Page::Files))
               && !scene::pageButton(window, value(Page::Files));
    });
    steps << shot(shots + QStringLiteral("/receiver-dropped-ru.png"));
    // The last connection opened again with its switch: the pages are back.
    steps << Step{QStringLiteral("reconnect"), clicking([](QQuickWindow& window) -> QQuickItem* {
                      QQuickItem* const row = scene::find(window.contentItem(), [](QQuickItem& item) {
                          return item.property("lastConnection").isValid();
                      });
                      if (!row || !scene::shows(window, QStringLiteral("Последнее соединение")))
                          return nullptr;
                      return scene::find(row, [](QQuickItem& item) {
                          return item.property("checked").isValid() && item.property("checkable").isValid()
                                 && item.isEnabled();
                      });
                  }),
                  [](QQuickWindow& window) { return scene::page(window, value(Page::Files)) != nullptr; }};
    steps << open(Page::Files, {QStringLiteral("B10")});

    walkPages(steps, shots, true);
    return steps;
}

} // namespace e2e
