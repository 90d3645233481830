/*
 * Fixed heights for QML, returned as literals, so the object holds no state of its own.
 */
#pragma once

#include <QObject>

namespace kit::style::size {

class Height : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int label READ label CONSTANT)
    Q_PROPERTY(int cell READ cell CONSTANT)
    Q_PROPERTY(int pageToolbar READ pageToolbar CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)

public:
    using QObject::QObject;

    // A CONSTANT property has no change signal, so bindings would miss a value that varied at run
    // time.
    int label() const { return 30; }
    int cell() const { return 42; }
    int pageToolbar() const { return 54; }
    int button() const { return 60; }
};

} // namespace kit::style::size
