#pragma once

namespace utils::cogo {

// The World Geodetic System 1984 ellipsoid: semi-major axis in metres and
// flattening.
struct WGS84
{
    static constexpr double a = 6378137.0;
    static constexpr double f = 1.0 / 298.257223563;
};

} // namespace utils::cogo
