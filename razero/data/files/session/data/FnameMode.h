#pragma once

#include "razero/data/files/session/data/IMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

// What ends a recorded file's name: "INDEX" (an ordinal number) or "TIME".
class FnameMode : public IMode
{
    Q_DECLARE_TR_FUNCTIONS(razero::data::files::session::data::FnameMode)

public:
    FnameMode();

    QString name() const override;
};

} // namespace razero::data::files::session::data
