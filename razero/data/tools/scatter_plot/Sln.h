#pragma once

#include "receiver/data/tools/Solution.h"

#include <QByteArrayView>

#include <optional>

namespace razero::data::tools::scatter_plot {

// The GGA fix quality as a solution kind; no value when the field is not a
// decimal number.
std::optional<receiver::data::tools::Solution::enum_t> sln(QByteArrayView quality);

} // namespace razero::data::tools::scatter_plot
