/*
 * Looks up how single chart points and texts are drawn. The series arrives as a plain QObject and
 * is cast to the class needed; null or another type gives false, -1, an invalid variant or an
 * empty list.
 */
#include "kit/ChartProbe.h"

#include <QColor>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QScatterSeries>
#include <QXYSeries>

namespace kit {

bool ChartProbe::selected(QObject* series, int index) const
{
    auto* xy = qobject_cast<QXYSeries*>(series);
    return xy != nullptr && xy->isPointSelected(index);
}

qreal ChartProbe::markerSize(QObject* series, int index) const
{
    auto* scatter = qobject_cast<QScatterSeries*>(series);
    if (scatter == nullptr)
        return -1;
    QVariant const own = scatter->pointConfiguration(index).value(QXYSeries::PointConfiguration::Size);
    return own.isValid() ? own.toReal() : scatter->markerSize();
}

QVariant ChartProbe::color(QObject* series, int index) const
{
    auto* xy = qobject_cast<QXYSeries*>(series);
    if (xy == nullptr)
        return {};
    QVariant const own = xy->pointConfiguration(index).value(QXYSeries::PointConfiguration::Color);
    // The point's own colour wins even when it is selected; without one, selection picks between
    // the series' two colours.
    if (own.isValid())
        return own;
    return xy->isPointSelected(index) ? xy->selectedColor() : xy->color();
}

QStringList ChartProbe::drawnTexts(QObject* chart) const
{
    QStringList texts;
    if (chart == nullptr)
        return texts;
    for (QGraphicsScene const* scene : chart->findChildren<QGraphicsScene*>()) {
        for (QGraphicsItem const* item : scene->items()) {
            // A QGraphicsItem is no QObject, so qobject_cast cannot be used here. Hidden and empty
            // items are left out.
            auto const* text = dynamic_cast<QGraphicsTextItem const*>(item);
            if (text != nullptr && text->isVisible() && !text->toPlainText().isEmpty())
                texts << text->toPlainText();
        }
    }
    return texts;
}

} // namespace kit
