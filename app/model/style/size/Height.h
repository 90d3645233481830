#pragma once

#include <QObject>

namespace model::style::size {

// Heights of labels, table cells, page tool bars and buttons.
class Height : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int label READ label CONSTANT)
    Q_PROPERTY(int cell READ cell CONSTANT)
    Q_PROPERTY(int pageToolbar READ pageToolbar CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)

public:
    Height();

    static constexpr int label() { return 30; }
    static constexpr int cell() { return 42; }
    static constexpr int pageToolbar() { return 54; }
    static constexpr int button() { return 60; }
};

} // namespace model::style::size
