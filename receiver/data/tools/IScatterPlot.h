#pragma once

#include "receiver/data/control/IMessage.h"
#include "receiver/data/tools/scatter_plot/Height.h"
#include "receiver/data/tools/scatter_plot/IFormat.h"
#include "receiver/data/tools/scatter_plot/Plane.h"

namespace receiver::data::tools {

// The position stream of the scatter plot: a periodic position request and
// the last fix it read.
class IScatterPlot
{
public:
    virtual ~IScatterPlot() = default;

    virtual control::IMessage& msg() = 0;
    virtual scatter_plot::Plane plane() const = 0;
    virtual scatter_plot::Height height() const = 0;
    virtual scatter_plot::IFormat& format() = 0;
};

} // namespace receiver::data::tools
