/*
 * Turns plotted numbers into display text: latitude and longitude go through a fresh utils::Coord
 * with the updater for their axis, height through utils::Format.
 */
#include "receiver/data/tools/scatter_plot/Format.h"

#include "utils/Coord.h"
#include "utils/Format.h"

namespace receiver::data::tools::scatter_plot {

QString Format::lat(double value)
{
    utils::Coord coord;
    return coord.coord(&utils::Coord::Hemi::updateLat, value, false);
}

QString Format::lon(double value)
{
    utils::Coord coord;
    return coord.coord(&utils::Coord::Hemi::updateLon, value, false);
}

QString Format::alt(double value)
{
    return utils::Format::altitude(value);
}

} // namespace receiver::data::tools::scatter_plot
