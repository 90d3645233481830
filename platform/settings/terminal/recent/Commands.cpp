/*
 * Keeps a recent command list in one stored value, reading it, changing a copy and writing it back
 * on each addition.
 */
#include "settings/terminal/recent/Commands.h"

namespace settings::terminal::recent {

// The group itself is the key; nothing is appended to it.
Commands::Commands(Storage& storage, QString const& group)
    : commands_(storage, group)
{
}

QStringList Commands::commands() const
{
    return commands_.value();
}

void Commands::add(QString const& command)
{
    if (command.isEmpty())
        return;
    QStringList list = commands_.value();
    // Removing equal entries first keeps the command from appearing twice: adding "b" to a, b, c
    // gives b, a, c.
    list.removeAll(command);
    list.prepend(command);
    // The oldest commands are at the end, so cutting the tail of a list of 21 drops the oldest.
    if (list.size() > limit)
        list.resize(limit);
    commands_.setValue(list);
}

} // namespace settings::terminal::recent
