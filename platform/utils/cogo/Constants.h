#pragma once

#include <cmath>
#include <limits>

namespace utils::cogo {

// Fixed tolerances of the inverse problem; they belong to the algorithm, not
// to an ellipsoid.
struct Constants
{
    static double tiny() { return std::sqrt(std::numeric_limits<double>::min()); }
    static constexpr double tol0 = std::numeric_limits<double>::epsilon();
    static constexpr double tol1 = 200 * tol0;
    static double tol2() { return std::sqrt(tol0); }
    static constexpr double tolb = tol0;
    static double xthresh() { return 1000 * tol2(); }
    static constexpr unsigned maxit1 = 20;
    static constexpr unsigned maxit2 = maxit1 + std::numeric_limits<double>::digits + 10;
};

} // namespace utils::cogo
