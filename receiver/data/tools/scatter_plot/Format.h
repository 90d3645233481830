#pragma once

#include "receiver/data/tools/scatter_plot/IFormat.h"

namespace receiver::data::tools::scatter_plot {

// Coordinates in degrees, minutes and seconds with the hemisphere letter,
// heights in metres. Nothing is cached between calls.
class Format : public IFormat
{
public:
    QString lat(double value) override;
    QString lon(double value) override;
    QString alt(double value) override;
};

} // namespace receiver::data::tools::scatter_plot
