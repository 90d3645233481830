#pragma once

#include "model/style/color/Disable.h"
#include "model/style/color/General.h"

#include <QObject>

namespace model::style {

// The colours: the general palette and the one of disabled controls.
class Color : public QObject
{
    Q_OBJECT
    Q_PROPERTY(model::style::color::General* general READ general CONSTANT)
    Q_PROPERTY(model::style::color::Disable* disable READ disable CONSTANT)

public:
    Color();

    color::General* general();
    color::Disable* disable();

private:
    color::General general_;
    color::Disable disable_;
};

} // namespace model::style
