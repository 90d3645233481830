#pragma once

#include <QString>
#include <QStringList>

namespace settings::terminal::recent {

// The commands sent lately, the newest first.
class ICommands
{
public:
    virtual ~ICommands() = default;

    virtual QStringList commands() const = 0;
    // Puts command in front; an equal older entry goes, an empty command is
    // not kept.
    virtual void add(QString const& command) = 0;
};

} // namespace settings::terminal::recent
