#pragma once

#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

// The series of the epochs without a solution.
class No : public Series
{
    Q_OBJECT

public:
    No(QColor const& color, QColor const& selected, QString const& name, QObject* parent)
        : Series(data::tools::Solution::NoSolution, color, selected, name, parent)
    {}
};

} // namespace receiver::model::tools::scatter_plot::series_list
