/*
 * Groups text sizes, heights and margins under one object for QML, as constant properties.
 */
#pragma once

#include "model/style/size/Height.h"
#include "model/style/size/Margin.h"
#include "model/style/size/Text.h"

#include <QObject>

namespace model::style {

// The sizes, in the device-independent pixels of Qt Quick.
class Size : public QObject
{
    Q_OBJECT
    Q_PROPERTY(model::style::size::Text* text READ text CONSTANT)
    Q_PROPERTY(model::style::size::Height* height READ height CONSTANT)
    Q_PROPERTY(model::style::size::Margin* margin READ margin CONSTANT)

public:
    Size();

    size::Text* text();
    size::Height* height();
    size::Margin* margin();

private:
    // The groups are held by value and have no QObject parent, so they are destroyed with this
    // object and nothing else may delete them.
    size::Text text_;
    size::Height height_;
    size::Margin margin_;
};

} // namespace model::style
