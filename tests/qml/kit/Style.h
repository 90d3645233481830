#pragma once

#include "kit/style/Color.h"
#include "kit/style/Size.h"

namespace kit {

// Stand-in for `MainStyle` with the program's constant colours and sizes.
class Style : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kit::style::Color* color READ color CONSTANT)
    Q_PROPERTY(kit::style::Size* size READ size CONSTANT)

public:
    using QObject::QObject;

    style::Color* color() { return &color_; }
    style::Size* size() { return &size_; }

private:
    style::Color color_;
    style::Size size_;
};

} // namespace kit
