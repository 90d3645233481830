/*
 * Maps the quality field of a GGA sentence to the solution kind that the scatter plot's records
 * carry.
 */
#include "razero/data/tools/scatter_plot/Sln.h"

#include "utils/Format.h"

#include <QDebug>

namespace razero::data::tools::scatter_plot {

using receiver::data::tools::Solution;

std::optional<Solution::enum_t> sln(QByteArrayView quality)
{
    auto const value = utils::Format::toInt(quality);
    if (!value)
        return std::nullopt;
    switch (*value) {
    case 0: return Solution::NoSolution;
    case 1: return Solution::Standalone;
    case 2: return Solution::Dgps;
    case 4: return Solution::Fix;
    case 5: return Solution::Float;
    default: break;
    }
    // A number without a case, such as 3 or 6, still counts as a solution; only unreadable text
    // gives no value.
    qDebug() << "GGA fix quality of another kind:" << *value;
    return Solution::Other;
}

} // namespace razero::data::tools::scatter_plot
