#include "PortsWalk.h"

#include "Scene.h"
#include "Steps.h"

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <memory>

namespace e2e {

namespace {

using namespace steps;

// The ports table of the receiver parameters page.
QQuickItem* portsList(QQuickWindow& window)
{
    return scene::find(window.contentItem(), [](QQuickItem& item) {
        return item.property("section").isValid() && item.property("widthPeriod").isValid()
               && item.property("heightCell").isValid();
    });
}

QAbstractItemModel* modelOf(QQuickItem& list)
{
    return qobject_cast<QAbstractItemModel*>(list.property("model").value<QObject*>());
}

// "<port>,<message>" of a row of the model, as the view shows it.
QString output(QAbstractItemModel& model, int row)
{
    QHash<int, QByteArray> const roles = model.roleNames();
    QModelIndex const at = model.index(row, 0);
    return model.data(at, roles.key("port")).toString() + QLatin1Char(',')
           + model.data(at, roles.key("message")).toString();
}

QStringList listed(QAbstractItemModel& model)
{
    QStringList outputs;
    for (int row = 0; row < model.rowCount(); ++row)
        outputs.append(output(model, row));
    return outputs;
}

// The message rows the list has made and shows, by their index.
QList<QQuickItem*> rows(QQuickItem& list)
{
    QList<QQuickItem*> found = scene::all(&list, [](QQuickItem& item) {
        return item.property("message").isValid() && item.property("period").isValid()
               && item.property("switched").isValid() && item.property("index").isValid();
    });
    std::sort(found.begin(), found.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return found;
}

QQuickItem* switchOf(QQuickItem& row)
{
    return scene::find(&row, [](QQuickItem& item) { return item.property("switchCheckedHandleColor").isValid(); });
}

// Whether the whole of item is in the list's sight.
bool inSight(QQuickItem& list, QQuickItem& item)
{
    qreal const top = item.mapToItem(&list, QPointF(0, 0)).y();
    return top >= 0 && top + item.height() <= list.height();
}

// Clicks the switch of the first row in sight that is on and not clicked
// before; with none in sight the list is scrolled on for the next try.
bool clickNext(QQuickWindow& window, QStringList& clicked)
{
    QQuickItem* const list = portsList(window);
    QAbstractItemModel* const model = list ? modelOf(*list) : nullptr;
    if (!model)
        return false;
    for (QQuickItem* row : rows(*list)) {
        int const index = row->property("index").toInt();
        if (index < 0 || index >= model->rowCount())
            continue;
        QString const shown = output(*model, index);
        QQuickItem* const toggle = switchOf(*row);
        if (clicked.contains(shown) || !toggle || !toggle->property("checked").toBool() || !inSight(*list, *row)
            || !scene::reachable(*toggle))
            continue;
        scene::click(window, *toggle);
        if (toggle->property("checked").toBool())
            return false;
        clicked.append(shown);
        scene::report(QStringLiteral("clicked"), shown);
        return true;
    }
    qreal const end = list->property("contentHeight").toReal() + list->property("originY").toReal() - list->height();
    qreal const y = list->property("contentY").toReal() + list->height() / 2;
    list->setProperty("contentY", y > end ? list->property("originY").toReal() : y);
    return false;
}

} // namespace

QList<Walk::Step> portsWalk(int clicks, int everyMs)
{
    QList<Step> steps;
    steps << found();
    steps << open(Page::ReceiverParams, {QStringLiteral("Ports"), QStringLiteral("COM1"), QStringLiteral("GGA")});
    auto const clicked = std::make_shared<QStringList>();
    for (int click = 1; click <= clicks; ++click) {
        auto const since = std::make_shared<QElapsedTimer>();
        steps << Step{QStringLiteral("click %1").arg(click),
                      [clicked, since](QQuickWindow& window) {
                          since->start();
                          return clickNext(window, *clicked);
                      },
                      [since, everyMs](QQuickWindow&) { return since->elapsed() >= everyMs; }};
    }
    // The table read after the last click lists none of the outputs turned
    // off, and the switches of the rows listed are on. (A list emptied while
    // a read waits long at a busy receiver is no table.)
    steps << Step{QStringLiteral("outputs turned off gone"), {}, [clicked](QQuickWindow& window) {
                      QQuickItem* const list = portsList(window);
                      QAbstractItemModel* const model = list ? modelOf(*list) : nullptr;
                      if (!model)
                          return false;
                      QStringList const outputs = listed(*model);
                      if (outputs.isEmpty()
                          || std::any_of(clicked->cbegin(), clicked->cend(),
                                      [&](QString const& output) { return outputs.contains(output); }))
                          return false;
                      for (QQuickItem* row : rows(*list)) {
                          QQuickItem* const toggle = switchOf(*row);
                          if (toggle && toggle->isVisible() && !toggle->property("checked").toBool())
                              return false;
                      }
                      scene::report(QStringLiteral("listed"), outputs.join(QLatin1Char('|')));
                      return true;
                  },
                  // Two reads of the table at a slow receiver.
                  30000};
    return steps;
}

} // namespace e2e
