/*
 * Four fixed colours that QML reads straight from the members, without getters.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace kit::style::color {

class General : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor primary MEMBER primary_ CONSTANT)
    Q_PROPERTY(QColor secondary MEMBER secondary_ CONSTANT)
    Q_PROPERTY(QColor tertiary MEMBER tertiary_ CONSTANT)
    Q_PROPERTY(QColor background MEMBER background_ CONSTANT)

public:
    using QObject::QObject;

private:
    // Red, green and blue in that order; alpha is left at its default of 255, so the colour is
    // opaque.
    QColor const primary_{0x21, 0x78, 0xdc};
    QColor const secondary_{0xde, 0xed, 0xff};
    QColor const tertiary_{0x4a, 0x9a, 0xf5};
    QColor const background_{0xff, 0xff, 0xff};
};

} // namespace kit::style::color
