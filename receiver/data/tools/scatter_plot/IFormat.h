#pragma once

#include <QString>

namespace receiver::data::tools::scatter_plot {

// Display texts of the plotted values.
class IFormat
{
public:
    virtual ~IFormat() = default;

    virtual QString lat(double value) = 0;
    virtual QString lon(double value) = 0;
    virtual QString alt(double value) = 0;
};

} // namespace receiver::data::tools::scatter_plot
