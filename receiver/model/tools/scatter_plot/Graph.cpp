/*
 * Connects a graph's signals to its SeriesList. A selection enters as a signal of the graph, is
 * worked out by the list and returns as a SelectedItem, which is then split into the coordinates
 * (ptChanged) and the point's identity.
 */
#include "receiver/model/tools/scatter_plot/Graph.h"

#include <QDebug>
#include <QXYSeries>

namespace receiver::model::tools::scatter_plot {

using data::tools::Solution;
using series_list::SelectedItem;

Graph::Graph(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format)
    : m_helper(helper)
    , m_format(format)
    , m_series(helper)
{
    connect(this, &Graph::selectByPos, &m_series, &SeriesList::selectByPos);
    connect(this, &Graph::selectByIndex, &m_series, &SeriesList::selectByIndex);
    connect(&m_series, &SeriesList::addSeries, this, &Graph::addSeries);
    connect(&m_series, &SeriesList::selectByPosOccured, this, [this](SelectedItem const& item) {
        emit ptChanged(item.x, item.y);
        emit selectByPosOccured(item.solution, item.index);
    });
    connect(&m_series, &SeriesList::selectByIndexOccured, this, [this](SelectedItem const& item) {
        emit ptChanged(item.x, item.y);
        // An index of -1 means that no point is selected, which the receiver gets as false.
        emit selectByIndexOccured(item.index != -1, m_helper.text(item.solution));
    });
}

void Graph::attachSeries(int solution, QAbstractSeries* series)
{
    auto* xy = qobject_cast<QXYSeries*>(series);
    // Only a series of the wrong type stops here; a null one is passed on as null.
    if (series != nullptr && xy == nullptr) {
        qDebug() << "not a point series for solution" << solution;
        return;
    }
    m_series.attach(static_cast<Solution::enum_t>(solution), xy);
}

} // namespace receiver::model::tools::scatter_plot
