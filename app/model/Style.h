#pragma once

#include "model/style/Color.h"
#include "model/style/Size.h"

#include <QObject>

namespace model {

// The colours and sizes every view reads; nothing in it changes at run time.
class Style : public QObject
{
    Q_OBJECT
    Q_PROPERTY(model::style::Color* color READ color CONSTANT)
    Q_PROPERTY(model::style::Size* size READ size CONSTANT)

public:
    Style();

    style::Color* color();
    style::Size* size();

private:
    style::Color color_;
    style::Size size_;
};

} // namespace model
