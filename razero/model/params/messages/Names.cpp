/*
 * Serves the message list to views by role number and keeps a selection flag in each row. The
 * select signal toggles one flag, and unselectAll clears them all. Both announce
 * selectedItemsChanged, after which selectedItems builds its text anew from the flags.
 */
#include "razero/model/params/messages/Names.h"

#include <QDebug>

#include <utility>

namespace razero::model::params::messages {

Names::Names(QList<razero::data::params::messages::Message> messages)
    : List({ { 256, "group" }, { 257, "name" }, { 258, "description" }, { 259, "selected" } })
    , m_messages(std::move(messages))
{
    rebuild(m_messages.size());
    connect(this, &Names::select, this, &Names::onSelect);
    connect(this, &Names::unselectAll, this, [this] {
        for (auto& message : m_messages)
            message.selected = false;
        rebuild(m_messages.size());
        emit selectedItemsChanged();
    });
    // Descriptions are called for at each read and not cached here, so a rebuild lets views fetch
    // them again.
    connect(this, &Names::appLanguageChanged, this, [this] { rebuild(m_messages.size()); });
}

QVariant Names::data(QModelIndex const& index, int role) const
{
    int const row = index.row();
    if (row < 0 || row >= m_messages.size())
        return {};
    auto const& message = m_messages.at(row);
    switch (role) {
    case 256:
        return message.group;
    case 257:
        return message.name;
    case 258:
        // Without a description function the row gives empty text instead of calling an unset one.
        return message.description ? message.description() : QString();
    case 259:
        return message.selected;
    default:
        qDebug() << "unknown role" << role;
        return {};
    }
}

QList<QString> Names::selectedNames() const
{
    QList<QString> names;
    for (auto const& message : m_messages) {
        if (message.selected)
            names.append(QString::fromUtf8(message.name));
    }
    return names;
}

QString Names::selectedItems() const
{
    return selectedNames().join(QStringLiteral(", "));
}

void Names::onSelect(qsizetype index_)
{
    // With 3 messages the indexes 0 to 2 pass; -1 and 3 are logged and change nothing.
    if (index_ < 0 || index_ >= m_messages.size()) {
        qDebug() << "message index" << index_ << "outside" << m_messages.size() << "rows";
        return;
    }
    auto& message = m_messages[index_];
    message.selected = !message.selected;
    emit selectedItemsChanged();
    QModelIndex const changed = createIndex(int(index_), 0);
    // The empty role list tells views that all roles of this row may have changed.
    emit dataChanged(changed, changed, {});
}

} // namespace razero::model::params::messages
