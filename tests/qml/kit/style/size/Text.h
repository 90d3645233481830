/*
 * Two fixed text sizes for QML, 12 for labels and 14 for buttons, the same in every instance.
 */
#pragma once

#include <QObject>

namespace kit::style::size {

class Text : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int label READ label CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)

public:
    using QObject::QObject;

    int label() const { return 12; }
    int button() const { return 14; }
};

} // namespace kit::style::size
