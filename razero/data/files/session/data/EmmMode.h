#pragma once

#include "razero/data/files/session/data/IMode.h"

namespace razero::data::files::session::data {

// What the receiver does when its storage is full: "STOP" or "ERASE".
class EmmMode : public IMode
{
public:
    EmmMode();

    QString name() const override;
};

} // namespace razero::data::files::session::data
