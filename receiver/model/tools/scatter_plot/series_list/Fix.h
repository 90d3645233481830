#pragma once

#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

// The series of the RTK fixed fixes.
class Fix : public Series
{
    Q_OBJECT

public:
    Fix(QColor const& color, QColor const& selected, QString const& name, QObject* parent)
        : Series(data::tools::Solution::Fix, color, selected, name, parent)
    {}
};

} // namespace receiver::model::tools::scatter_plot::series_list
