#pragma once

#include "receiver/data/tools/Solution.h"

#include <QColor>
#include <QPointer>
#include <QScatterSeries>
#include <QXYSeries>

namespace receiver::model::tools::scatter_plot::series_list {

// The points of one solution kind in one graph. A chart view cannot take a
// series made here, so the view makes its own scatter series and hands it
// over (attachView); from then on every point and every selection is copied
// into it. Points are drawn 6 px wide; the selected one in the selected
// colour, which the view marks 14 px wide.
class Series : public QScatterSeries
{
    Q_OBJECT

public:
    static constexpr qreal pointSize = 6;

    data::tools::Solution::enum_t solution() const { return m_solution; }

    // The view's series for this kind: coloured, sized and filled with the
    // points and the selection held so far. Null detaches.
    void attachView(QXYSeries* view);
    QXYSeries* view() const { return m_view; }

    void add(double x, double y);
    void clearPoints();
    // Marks or unmarks one point; an index outside the points is ignored.
    void mark(qsizetype index, bool selected);

protected:
    Series(data::tools::Solution::enum_t solution, QColor const& color, QColor const& selected,
           QString const& name, QObject* parent);

private:
    void markView(int index, bool selected);

    data::tools::Solution::enum_t const m_solution;
    QPointer<QXYSeries> m_view;
};

} // namespace receiver::model::tools::scatter_plot::series_list
