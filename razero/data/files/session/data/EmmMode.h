#pragma once

#include "razero/data/files/session/data/IMode.h"

#include <QCoreApplication>

namespace razero::data::files::session::data {

// What the receiver does when its storage is full: "STOP" or "ERASE".
class EmmMode : public IMode
{
    Q_DECLARE_TR_FUNCTIONS(razero::data::files::session::data::EmmMode)

public:
    EmmMode();

    QString name() const override;
};

} // namespace razero::data::files::session::data
