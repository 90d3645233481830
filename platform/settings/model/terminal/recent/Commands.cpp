/*
 * Keeps a copy of the stored command list and a current index into it. Choosing a row raises
 * indexChanged, which sends the selected command through add, the same signal that records a
 * command from outside. onAdd() then stores it, reads the list back and returns the index to 0.
 */
#include "settings/model/terminal/recent/Commands.h"

#include <QDebug>

namespace settings::model::terminal::recent {

Commands::Commands(settings::terminal::recent::ICommands& settings)
    : settings_(settings)
    , commands_(settings.commands())
{
    // The name is empty until the first update and is translated anew on each one.
    connect(this, &Commands::update, this, [this] {
        name_ = tr("Recent commands");
        emit nameChanged();
    });
    connect(this, &Commands::add, this, &Commands::onAdd);
    connect(this, &Commands::indexChanged, this, [this] { emit add(selected()); });
}

QString const& Commands::name() const
{
    return name_;
}

QStringList const& Commands::values() const
{
    return commands_;
}

qsizetype Commands::index() const
{
    return index_;
}

void Commands::setIndex(qsizetype index)
{
    if (index == index_)
        return;
    index_ = index;
    emit indexChanged();
}

QString Commands::selected() const
{
    if (index_ >= 0 && index_ < commands_.size())
        return commands_.at(index_);
    if (!commands_.isEmpty())
        qDebug() << "recent command index out of range:" << index_;
    return {};
}

QString Commands::selected(qsizetype) const
{
    return selected();
}

QString Commands::next(QString const& text) const
{
    qsizetype const at = commands_.indexOf(text);
    if (at < 0)
        return text;
    // A lower index is newer: from 2 this goes to 1, and from 0 it stays at 0.
    return commands_.at(qMax<qsizetype>(at - 1, 0));
}

QString Commands::previous(QString const& text) const
{
    qsizetype const at = commands_.indexOf(text);
    if (at < 0)
        return commands_.isEmpty() ? text : commands_.first();
    // In a list of three, index 1 leads to 2, and 2 stays at 2.
    return commands_.at(qMin(at + 1, commands_.size() - 1));
}

void Commands::onAdd(QString const& command)
{
    settings_.add(command);
    QStringList const commands = settings_.commands();
    // Set without indexChanged, which would record a command again.
    index_ = 0;
    if (commands != commands_) {
        commands_ = commands;
        emit valuesChanged();
    }
}

} // namespace settings::model::terminal::recent
