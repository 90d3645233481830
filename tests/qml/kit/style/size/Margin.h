/*
 * Fixed margins for QML, from 1 to 10, the same in every instance.
 */
#pragma once

#include <QObject>

namespace kit::style::size {

class Margin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int def READ def CONSTANT)
    Q_PROPERTY(int betweenGroups READ betweenGroups CONSTANT)
    Q_PROPERTY(int bottomInsideGroup READ bottomInsideGroup CONSTANT)
    Q_PROPERTY(int bottomAfterEdit READ bottomAfterEdit CONSTANT)

public:
    using QObject::QObject;

    // The number is compiled in; as the property is CONSTANT, a getter must return the same value
    // on every call.
    int def() const { return 1; }
    int betweenGroups() const { return 4; }
    int bottomInsideGroup() const { return 8; }
    int bottomAfterEdit() const { return 10; }
};

} // namespace kit::style::size
