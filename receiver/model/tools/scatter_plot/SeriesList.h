#pragma once

#include "receiver/data/tools/Solution.h"
#include "receiver/model/tools/scatter_plot/series_list/IHelper.h"
#include "receiver/model/tools/scatter_plot/series_list/SelectedItem.h"
#include "receiver/model/tools/scatter_plot/series_list/Series.h"

#include <QAbstractSeries>
#include <QColor>
#include <QObject>

#include <map>

namespace receiver::model::tools::scatter_plot {

// The scatter series of one graph, one per solution kind, and the one
// selected point of the graph.
class SeriesList : public QObject
{
    Q_OBJECT

public:
    explicit SeriesList(series_list::IHelper const& helper);

    void append(data::tools::Solution::enum_t solution, double x, double y);
    // Empties every series; the remembered selection stays.
    void clear();
    // Selects the point (x, y) of the series drawn in the colour, or clears
    // the selection when that point is the selected one.
    void selectByPos(QColor const& color, double x, double y);
    // Selects the point index of the kind's series (-1: nothing).
    void selectByIndex(data::tools::Solution::enum_t solution, qsizetype index);
    void select(series_list::Series& series, data::tools::Solution::enum_t solution,
                qsizetype index);

    // The view's own series for a kind (see series_list::Series).
    void attach(data::tools::Solution::enum_t solution, QXYSeries* view);

    series_list::Series* series(data::tools::Solution::enum_t solution) const;
    series_list::SelectedItem const& selection() const { return m_selection; }

signals:
    void addSeries(QAbstractSeries* s);
    void selectByPosOccured(receiver::model::tools::scatter_plot::series_list::SelectedItem item);
    void selectByIndexOccured(receiver::model::tools::scatter_plot::series_list::SelectedItem item);

private:
    series_list::IHelper const& m_helper;
    std::map<data::tools::Solution::enum_t, series_list::Series*> m_series;
    series_list::SelectedItem m_selection;
};

} // namespace receiver::model::tools::scatter_plot
