#pragma once

#include "receiver/data/tools/Solution.h"
#include "receiver/data/tools/scatter_plot/IFormat.h"
#include "receiver/model/tools/scatter_plot/SeriesList.h"
#include "receiver/model/tools/scatter_plot/series_list/IHelper.h"

#include <QAbstractSeries>
#include <QColor>
#include <QObject>
#include <QString>

namespace receiver::model::tools::scatter_plot {

// What the plan and the height graph share: the series per solution kind and
// the selection of a point, by a click (selectByPos) or from the other graph
// (selectByIndex).
class Graph : public QObject
{
    Q_OBJECT

public:
    Graph(series_list::IHelper const& helper, data::tools::scatter_plot::IFormat& format);

    // Hands the view's scatter series for a solution kind to the graph
    // (a chart view keeps the series it creates itself).
    Q_INVOKABLE void attachSeries(int solution, QAbstractSeries* series);

    SeriesList& series() { return m_series; }

signals:
    void selectByPos(QColor cl, double x, double y);
    void selectByIndex(receiver::data::tools::Solution::enum_t sol, qsizetype index);
    void addSeries(QAbstractSeries* s);
    void ptChanged(double x, double y);
    void selectByPosOccured(receiver::data::tools::Solution::enum_t sol, qsizetype index);
    void selectByIndexOccured(bool selected, QString sol);

protected:
    series_list::IHelper const& m_helper;
    data::tools::scatter_plot::IFormat& m_format;
    SeriesList m_series;
};

} // namespace receiver::model::tools::scatter_plot
