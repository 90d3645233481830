#pragma once

#include "receiver/data/tools/Solution.h"

#include <QColor>
#include <QString>

namespace receiver::model::tools::scatter_plot::series_list {

// The solution table of the plot: colour and text of each solution kind.
class IHelper
{
public:
    virtual ~IHelper() = default;

    // The kind drawn in this colour; Other for a colour not in the table.
    virtual data::tools::Solution::enum_t solution(QColor const& color) const = 0;
    virtual QColor color(data::tools::Solution::enum_t solution) const = 0;
    virtual QString text(data::tools::Solution::enum_t solution) const = 0;
    virtual QString text(QColor const& color) const = 0;
    // The colour of a selected point of the kind.
    virtual QColor selectedColor(data::tools::Solution::enum_t solution) const = 0;
};

} // namespace receiver::model::tools::scatter_plot::series_list
