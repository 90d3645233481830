/*
 * Two colours fixed at construction and read by QML as constants.
 */
#pragma once

#include <QColor>
#include <QObject>

namespace model::style::color {

// The colours of disabled controls.
class Disable : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT)

public:
    Disable();

    QColor primary() const { return primary_; }
    QColor secondary() const { return secondary_; }

private:
    QColor const primary_;
    QColor const secondary_;
};

} // namespace model::style::color

// Stands outside the namespaces because the macro specialises a template of Qt's; Color's
// constructor registers the type.
Q_DECLARE_METATYPE(model::style::color::Disable)
