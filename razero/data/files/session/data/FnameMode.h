#pragma once

#include "razero/data/files/session/data/IMode.h"

namespace razero::data::files::session::data {

// What ends a recorded file's name: "INDEX" (an ordinal number) or "TIME".
class FnameMode : public IMode
{
public:
    FnameMode();

    QString name() const override;
};

} // namespace razero::data::files::session::data
