/*
 * Bundles text, height and margin numbers into one QML object, so that a view reading height.cell
 * gets 42.
 */
#pragma once

#include "kit/style/size/Height.h"
#include "kit/style/size/Margin.h"
#include "kit/style/size/Text.h"

namespace kit::style {

class Size : public QObject
{
    Q_OBJECT
    Q_PROPERTY(kit::style::size::Text* text READ text CONSTANT)
    Q_PROPERTY(kit::style::size::Height* height READ height CONSTANT)
    Q_PROPERTY(kit::style::size::Margin* margin READ margin CONSTANT)

public:
    using QObject::QObject;

    // Points into this object: the caller must neither delete it nor keep it longer than this
    // object lives.
    size::Text* text() { return &text_; }
    size::Height* height() { return &height_; }
    size::Margin* margin() { return &margin_; }

private:
    size::Text text_;
    size::Height height_;
    size::Margin margin_;
};

} // namespace kit::style
