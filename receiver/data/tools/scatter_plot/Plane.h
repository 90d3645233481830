#pragma once

#include "receiver/data/tools/Solution.h"

#include <QMetaType>

namespace receiver::data::tools::scatter_plot {

// One fix in plan: decimal degrees, negative south and west.
struct Plane
{
    double lat = 0;
    double lon = 0;
    Solution::enum_t solution = Solution::NoSolution;
    bool valid = false;
};

} // namespace receiver::data::tools::scatter_plot

Q_DECLARE_METATYPE(receiver::data::tools::scatter_plot::Plane)
