/*
 * Two fixed greys that QML reads straight from the members, without getters.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace kit::style::color {

class Disable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor primary MEMBER primary_ CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary_ CONSTANT)

public:
    using QObject::QObject;

private:
    QColor const primary_{0xbf, 0xbf, 0xbf};
    // The SVG colour name stands for 0xd3 in each channel, a little lighter than primary.
    QColor const secondary_{QColor::fromString("lightgray")};
};

} // namespace kit::style::color
