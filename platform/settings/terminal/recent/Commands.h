#pragma once

#include "settings/Value.h"
#include "settings/terminal/recent/ICommands.h"

namespace settings::terminal::recent {

// A recent command list stored as one list of texts under the group; it
// keeps the newest `limit` commands.
class Commands final : public ICommands
{
public:
    static constexpr qsizetype limit = 20;

    Commands(Storage& storage, QString const& group);

    QStringList commands() const override;
    void add(QString const& command) override;

private:
    Value<QStringList> commands_;
};

} // namespace settings::terminal::recent
