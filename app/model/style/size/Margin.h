/*
 * Four fixed margins, offered to QML as constant properties.
 */
#pragma once

#include <QObject>

namespace model::style::size {

// Margins around and between groups and edit rows.
class Margin : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int def READ def CONSTANT)
    Q_PROPERTY(int betweenGroups READ betweenGroups CONSTANT)
    Q_PROPERTY(int bottomInsideGroup READ bottomInsideGroup CONSTANT)
    Q_PROPERTY(int bottomAfterEdit READ bottomAfterEdit CONSTANT)

public:
    Margin();

    // Static and constexpr, so C++ code can use the values at compile time without an object,
    // while QML reads the same functions through an instance.
    static constexpr int def() { return 1; }
    static constexpr int betweenGroups() { return 4; }
    static constexpr int bottomInsideGroup() { return 8; }
    static constexpr int bottomAfterEdit() { return 10; }
};

} // namespace model::style::size
