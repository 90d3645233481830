/*
 * Sorts points into one series per solution kind and keeps at most one of them selected. Both ways
 * to select, by position and by index, find the series first, then share select(), which moves the
 * mark and updates m_selection; the signal that follows carries the result. An unknown solution is
 * logged and changes nothing.
 */
#include "receiver/model/tools/scatter_plot/SeriesList.h"

#include "receiver/model/tools/scatter_plot/series_list/Auto.h"
#include "receiver/model/tools/scatter_plot/series_list/DGPS.h"
#include "receiver/model/tools/scatter_plot/series_list/Fix.h"
#include "receiver/model/tools/scatter_plot/series_list/Float.h"
#include "receiver/model/tools/scatter_plot/series_list/No.h"
#include "receiver/model/tools/scatter_plot/series_list/Other.h"

#include <QDebug>

namespace receiver::model::tools::scatter_plot {

using data::tools::Solution;
using series_list::Series;

namespace {

// Builds a series of type S with the colours and text the helper gives for the solution.
template<typename S>
Series* make(series_list::IHelper const& helper, Solution::enum_t solution, QObject* parent)
{
    return new S(helper.color(solution), helper.selectedColor(solution), helper.text(solution),
                 parent);
}

} // namespace

SeriesList::SeriesList(series_list::IHelper const& helper)
    : m_helper(helper)
{
    // The series are children of the list, which owns them.
    m_series[Solution::Standalone] = make<series_list::Auto>(helper, Solution::Standalone, this);
    m_series[Solution::Dgps] = make<series_list::DGPS>(helper, Solution::Dgps, this);
    m_series[Solution::Float] = make<series_list::Float>(helper, Solution::Float, this);
    m_series[Solution::Fix] = make<series_list::Fix>(helper, Solution::Fix, this);
    m_series[Solution::Other] = make<series_list::Other>(helper, Solution::Other, this);
    m_series[Solution::NoSolution] = make<series_list::No>(helper, Solution::NoSolution, this);
}

Series* SeriesList::series(Solution::enum_t solution) const
{
    auto const it = m_series.find(solution);
    return it == m_series.end() ? nullptr : it->second;
}

void SeriesList::append(Solution::enum_t solution, double x, double y)
{
    auto* s = series(solution);
    if (s == nullptr) {
        qDebug() << "no series of solution" << int(solution);
        return;
    }
    // Announced while still empty, just before its first point, so kinds without points are never
    // announced. After clear() the next point announces the series again.
    if (s->count() == 0)
        emit addSeries(s);
    s->add(x, y);
}

void SeriesList::clear()
{
    for (auto& [solution, s] : m_series)
        s->clearPoints();
}

void SeriesList::select(Series& series, Solution::enum_t solution, qsizetype index)
{
    // Choosing the selected point again clears the selection: Fix 4 followed by Fix 4 leaves none.
    if (solution == m_selection.solution && index == m_selection.index) {
        series.mark(index, false);
        m_selection = series_list::SelectedItem{};
        return;
    }
    // The old mark goes before the new one is set, as the two points may be in different series.
    if (m_selection.index != -1) {
        if (auto* previous = this->series(m_selection.solution))
            previous->mark(m_selection.index, false);
        else
            qDebug() << "no series of the selected solution" << int(m_selection.solution);
    }
    series.mark(index, true);
    m_selection.solution = solution;
    m_selection.index = index;
    // An index such as -1 has no point to read coordinates from.
    if (index >= 0 && index < series.count()) {
        QPointF const point = series.at(int(index));
        m_selection.x = point.x();
        m_selection.y = point.y();
    }
}

void SeriesList::selectByPos(QColor const& color, double x, double y)
{
    // The colour is the only clue to the series here, so the helper must be able to map it back to
    // a solution.
    Solution::enum_t const solution = m_helper.solution(color);
    auto* s = series(solution);
    if (s == nullptr) {
        qDebug() << "no series of solution" << int(solution);
        return;
    }
    qsizetype index = -1;
    for (int i = 0; i < s->count(); ++i) {
        QPointF const point = s->at(i);
        // Compared exactly, so x and y must be the very values stored in the series. Of equal
        // points the first one wins.
        if (point.x() == x && point.y() == y) {
            index = i;
            break;
        }
    }
    if (index == -1) {
        qDebug() << "no point" << x << y;
        return;
    }
    select(*s, solution, index);
    // Also sent when the call cleared the selection; the item is then a default one.
    emit selectByPosOccured(m_selection);
}

void SeriesList::selectByIndex(Solution::enum_t solution, qsizetype index)
{
    auto* s = series(solution);
    if (s == nullptr) {
        qDebug() << "no series of solution" << int(solution);
        return;
    }
    select(*s, solution, index);
    emit selectByIndexOccured(m_selection);
}

void SeriesList::attach(Solution::enum_t solution, QXYSeries* view)
{
    auto* s = series(solution);
    if (s == nullptr) {
        qDebug() << "no series of solution" << int(solution);
        return;
    }
    s->attachView(view);
}

} // namespace receiver::model::tools::scatter_plot
