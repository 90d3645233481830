/*
 * Keeps the edits that differ from the modem's reported values and turns them into command lines.
 * Parameters feed process(), which adds, updates or removes the entry for their group and param
 * and then tells the observer. The display getters and the command builders read the same list, so
 * an index means the same entry in all of them until the next process() or clear(). Texts of
 * parameters known to Secret are masked in the aliases and in shownCommands(), while commands()
 * carries the real values.
 */
#include "razeroModem/data/command/data/Changes.h"

#include "razeroModem/data/IChangesObserver.h"
#include "razeroModem/data/command/data/IHelper.h"
#include "razeroModem/data/command/data/Secret.h"

#include <QDebug>

#include <algorithm>

namespace razero_modem::data::command::data {

namespace {

constexpr QByteArrayView prefix{"ost,mdm,par:"};

} // namespace

Changes::Changes(IHelper& helper)
    : m_helper(helper)
{
}

void Changes::attachObserver(IChangesObserver* observer)
{
    m_observer = observer;
}

void Changes::process(QByteArrayView group, QByteArrayView param, QString&& initValueAlias,
                      QString&& newValueAlias, QString&& newValue)
{
    // Equal texts mean the edit was undone: from "on", a change to "off" adds an entry and a
    // change back to "on" removes it.
    bool const same = initValueAlias == newValueAlias;
    auto const it = std::find_if(m_items.begin(), m_items.end(), [&](Item const& item) {
        return item.group == group && item.param == param;
    });
    if (it == m_items.end()) {
        if (same)
            return;
        // group and param are views that own no bytes, so the caller's key text must outlive the
        // entry.
        m_items.append(Item{ group, param, std::move(initValueAlias), std::move(newValueAlias),
                             std::move(newValue) });
    } else if (same) {
        m_items.erase(it);
    } else {
        // Updated in place, so the entry keeps its position from the first edit.
        it->initValueAlias = std::move(initValueAlias);
        it->newValueAlias = std::move(newValueAlias);
        it->newValue = std::move(newValue);
    }
    notify();
}

void Changes::clear()
{
    // Unlike process(), this does not call the observer.
    m_items.clear();
}

qsizetype Changes::count()
{
    return m_items.size();
}

QString Changes::title(qsizetype i)
{
    Item const entry = item(i);
    QString const sub = m_helper.subTitleParam(entry.group, entry.param);
    QString const separator = QStringLiteral(" / ");
    if (!sub.isEmpty())
        return m_helper.titleGroup(entry.group) + separator + sub + separator
            + m_helper.titleParam(entry.group, entry.param);
    return m_helper.titleGroup(entry.group) + separator + m_helper.titleParam(entry.group, entry.param);
}

QString Changes::initValueAlias(qsizetype i)
{
    Item const entry = item(i);
    return Secret::contains(entry.group, entry.param) ? Secret::mask(entry.initValueAlias)
                                                      : entry.initValueAlias;
}

QString Changes::newValueAlias(qsizetype i)
{
    Item const entry = item(i);
    return Secret::contains(entry.group, entry.param) ? Secret::mask(entry.newValueAlias)
                                                      : entry.newValueAlias;
}

QString Changes::newValue(qsizetype i)
{
    return item(i).newValue;
}

QByteArray Changes::command(qsizetype i)
{
    Item const entry = item(i);
    return command(entry, entry.newValue);
}

QList<QByteArray> Changes::commands()
{
    QList<QByteArray> out;
    out.reserve(m_items.size());
    for (Item const& entry : std::as_const(m_items))
        out.append(command(entry, entry.newValue));
    return out;
}

// Same length and order as commands(), which lets CfgSave pair a sent line with its readable form
// by index.
QList<QByteArray> Changes::shownCommands()
{
    QList<QByteArray> out;
    out.reserve(m_items.size());
    for (Item const& entry : std::as_const(m_items)) {
        bool const secret = Secret::contains(entry.group, entry.param);
        out.append(command(entry, secret ? Secret::mask(entry.newValue) : entry.newValue));
    }
    return out;
}

Changes::Item Changes::item(qsizetype i) const
{
    if (i >= 0 && i < m_items.size())
        return m_items.at(i);
    qDebug() << "no change entry" << i;
    QString const err = QStringLiteral("[err]");
    return Item{ {}, {}, err, err, err };
}

QByteArray Changes::command(Item const& item, QString const& value)
{
    QByteArray out;
    // The 2 is for the two commas: group "g", param "p" and value "on" give "ost,mdm,par:g,p,on",
    // 12 + 1 + 1 + 2 + 2 = 18 bytes. No line end is added; CfgSave appends it when sending.
    out.reserve(prefix.size() + item.group.size() + item.param.size() + value.size() + 2);
    out.append(prefix).append(item.group).append(',').append(item.param).append(',');
    out.append(value.toLatin1());
    return out;
}

void Changes::notify()
{
    if (m_observer)
        m_observer->dataChanged();
}

} // namespace razero_modem::data::command::data
