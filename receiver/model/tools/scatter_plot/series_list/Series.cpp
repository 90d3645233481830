/*
 * Keeps the points and the selection of one solution kind and repeats them in the view's series
 * while one is attached. attachView() copies what is held so far; add(), clearPoints() and mark()
 * then change this series first and the view second.
 */
#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

Series::Series(data::tools::Solution::enum_t solution, QColor const& color, QColor const& selected,
               QString const& name, QObject* parent)
    : QScatterSeries(parent)
    , m_solution(solution)
{
    setName(name);
    setColor(color);
    setSelectedColor(selected);
    setMarkerSize(pointSize);
}

void Series::attachView(QXYSeries* view)
{
    // The QPointer turns null when the view's series is destroyed, so the null checks in these
    // methods cover that case too.
    m_view = view;
    if (m_view == nullptr)
        return;
    m_view->setName(name());
    m_view->setColor(color());
    m_view->setSelectedColor(selectedColor());
    if (auto* scatter = qobject_cast<QScatterSeries*>(m_view.data()))
        scatter->setMarkerSize(pointSize);
    m_view->clearPointsConfiguration();
    m_view->replace(points());
    // The points must be in the view before this, since the selection refers to them by index.
    for (int index : selectedPoints())
        markView(index, true);
}

void Series::add(double x, double y)
{
    append(x, y);
    if (m_view != nullptr)
        m_view->append(x, y);
}

void Series::clearPoints()
{
    clear();
    if (m_view != nullptr) {
        m_view->clearPointsConfiguration();
        m_view->clear();
    }
}

void Series::mark(qsizetype index, bool selected)
{
    // With 3 points the indices 0 to 2 pass, so the cast to int below cannot lose anything.
    if (index < 0 || index >= count())
        return;
    int const i = int(index);
    setPointSelected(i, selected);
    if (m_view != nullptr && i < m_view->count())
        markView(i, selected);
}

void Series::markView(int index, bool selected)
{
    // Selected only: Qt Charts 6.4 draws no marker for a point that has a
    // size of its own, so the view draws the larger mark over it.
    m_view->setPointSelected(index, selected);
}

} // namespace receiver::model::tools::scatter_plot::series_list
