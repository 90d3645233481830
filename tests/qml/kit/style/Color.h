/*
 * Groups the colour sets into one QML object with constant sub-objects, reached by paths such as
 * general.primary.
 */
#pragma once

#include "kit/style/color/Disable.h"
#include "kit/style/color/General.h"

namespace kit::style {

class Color : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kit::style::color::General* general READ general CONSTANT)
    Q_PROPERTY(kit::style::color::Disable* disable READ disable CONSTANT)

public:
    using QObject::QObject;

    color::General* general() { return &general_; }
    color::Disable* disable() { return &disable_; }

private:
    // Held by value, so the pointers handed out are valid only while this object lives.
    color::General general_;
    color::Disable disable_;
};

} // namespace kit::style
