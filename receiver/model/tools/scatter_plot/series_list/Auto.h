#pragma once

#include "receiver/model/tools/scatter_plot/series_list/Series.h"

namespace receiver::model::tools::scatter_plot::series_list {

// The series of the standalone (autonomous) fixes.
class Auto : public Series
{
    Q_OBJECT

public:
    Auto(QColor const& color, QColor const& selected, QString const& name, QObject* parent)
        : Series(data::tools::Solution::Standalone, color, selected, name, parent)
    {}
};

} // namespace receiver::model::tools::scatter_plot::series_list
