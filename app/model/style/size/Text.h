/*
 * Serves two fixed text sizes as constant properties and as compile-time values for C++, so no
 * change signal is needed.
 */
#pragma once

#include <QObject>

namespace model::style::size {

// Text sizes in points.
class Text : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int label READ label CONSTANT)
    Q_PROPERTY(int button READ button CONSTANT)

public:
    Text();

    static constexpr int label() { return 12; }
    static constexpr int button() { return 14; }
};

} // namespace model::style::size
