#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

namespace kit {

// Reads what a chart shows, which QML cannot: whether a point of a series
// is selected, its marker size and colour, and the texts the chart draws.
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
    // The texts a chart view draws itself (axis labels and titles), as
    // they read once the chart has cut them to its room.
    Q_INVOKABLE QStringList drawnTexts(QObject* chart) const;
};

} // namespace kit
