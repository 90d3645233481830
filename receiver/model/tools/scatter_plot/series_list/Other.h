#pragma once

#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

// The series of fixes of any other kind.
class Other : public Series
{
    Q_OBJECT

public:
    Other(QColor const& color, QColor const& selected, QString const& name, QObject* parent)
        : Series(data::tools::Solution::Other, color, selected, name, parent)
    {}
};

} // namespace receiver::model::tools::scatter_plot::series_list
