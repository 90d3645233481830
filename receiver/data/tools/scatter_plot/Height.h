#pragma once

#include "receiver/data/tools/Solution.h"

#include <QMetaType>

namespace receiver::data::tools::scatter_plot {

// One fix in height: metres above the ellipsoid.
struct Height
{
    double height = 0;
    Solution::enum_t solution = Solution::NoSolution;
    bool valid = false;
};

} // namespace receiver::data::tools::scatter_plot

Q_DECLARE_METATYPE(receiver::data::tools::scatter_plot::Height)
