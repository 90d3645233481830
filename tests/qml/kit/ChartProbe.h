#pragma once

#include <QObject>
#include <QVariant>

namespace kit {

// Reads what a chart series shows of a point, which QML cannot: whether it
// is selected, its marker size and colour.
class ChartProbe : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE bool selected(QObject* series, int index) const;
    // The point's own marker size, or the series' when it has none.
    Q_INVOKABLE qreal markerSize(QObject* series, int index) const;
    // The colour the point is drawn in.
    Q_INVOKABLE QVariant color(QObject* series, int index) const;
};

} // namespace kit
