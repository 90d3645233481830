#pragma once

namespace receiver::data::tools::dist_to_last {

// The results for the latest position against the starting point.
struct Params
{
    // Forward azimuth at the current position towards the starting point,
    // degrees from north in [-180, 180].
    double azimuth = 0;
    // Straight line between the two points with their heights, metres.
    double dist3d = 0;
    // Along the ellipsoid surface, metres.
    double dist2d = 0;
};

} // namespace receiver::data::tools::dist_to_last
