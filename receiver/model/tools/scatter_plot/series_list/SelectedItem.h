#pragma once

#include "receiver/data/tools/Solution.h"

#include <QMetaType>
#include <QtGlobal>

namespace receiver::model::tools::scatter_plot::series_list {

// The selected point of a graph: its kind, its index in the kind's series
// (-1 for none) and its coordinates.
struct SelectedItem
{
    data::tools::Solution::enum_t solution = data::tools::Solution::NoSolution;
    qsizetype index = -1;
    double x = 0;
    double y = 0;
};

} // namespace receiver::model::tools::scatter_plot::series_list

Q_DECLARE_METATYPE(receiver::model::tools::scatter_plot::series_list::SelectedItem)
