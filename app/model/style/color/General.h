/*
 * Four colours fixed at construction and read by QML as constants.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace model::style::color {

// The palette of the views.
class General : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor background READ background CONSTANT)

public:
    General();

    QColor primary() const { return primary_; }
    QColor secondary() const { return secondary_; }
    QColor tertiary() const { return tertiary_; }
    QColor background() const { return background_; }

private:
    // Const members keep the promise of the CONSTANT properties: bindings are never told of a
    // change, so there must be none.
    QColor const primary_;
    QColor const secondary_;
    QColor const tertiary_;
    QColor const background_;
};

} // namespace model::style::color

// Needs global scope, since the macro specialises a template of Qt's own.
Q_DECLARE_METATYPE(model::style::color::General)
