#pragma once

#include <cmath>
#include <limits>
#include <utility>

namespace utils::cogo {

// Angle arithmetic in degrees that keeps the round-off of the geodesic
// computations small: exact reduction by quadrants before the conversion to
// radians, and differences that carry their own rounding error.
struct Angle
{
    static constexpr double degree = M_PI / 180.0;

    static double sq(double x) { return x * x; }

    // Rounds tiny angles so that values near zero lose their lowest bits in a
    // defined way; keeps the sign.
    static double round(double x)
    {
        double const z = 1.0 / 16.0;
        double y = std::fabs(x);
        double const w = z - y;
        y = w > 0 ? z - w : y;
        return std::copysign(y, x);
    }

    // A latitude beyond +-90 is not a latitude.
    static double latFix(double x)
    {
        return std::fabs(x) > 90.0 ? std::numeric_limits<double>::quiet_NaN() : x;
    }

    // u + v, with the exact rounding error of the sum in t.
    static double sum(double u, double v, double& t)
    {
        double const s = u + v;
        double up = s - v;
        double vpp = s - up;
        up -= u;
        vpp -= v;
        t = s != 0 ? 0.0 - (up + vpp) : s;
        return s;
    }

    // y - x reduced to [-180, 180], with its rounding error in e.
    static double diff(double x, double y, double& e)
    {
        double d = sum(std::remainder(-x, 360.0), std::remainder(y, 360.0), e);
        d = sum(std::remainder(d, 360.0), e, e);
        if (d == 0 || std::fabs(d) == 180.0)
            d = std::copysign(d, e == 0 ? y - x : -e);
        return d;
    }

    // Sine and cosine of x + t degrees, t being a small correction to x.
    static void sincosde(double x, double t, double& sinx, double& cosx)
    {
        int q = 0;
        double const r = round(std::remquo(x, 90.0, &q) + t) * degree;
        assign(r, q, x, sinx, cosx);
    }

    // Sine and cosine of x degrees.
    static void sincosd(double x, double& sinx, double& cosx)
    {
        int q = 0;
        double const r = std::remquo(x, 90.0, &q) * degree;
        assign(r, q, x, sinx, cosx);
    }

    // The angle of (x, y) in degrees, in [-180, 180], with the arctangent
    // working in [-45, 45] only.
    static double atan2d(double y, double x)
    {
        int q = 0;
        if (std::fabs(y) > std::fabs(x)) {
            std::swap(x, y);
            q = 2;
        }
        if (std::signbit(x)) {
            x = -x;
            ++q;
        }
        double ang = std::atan2(y, x) / degree;
        switch (q) {
        case 1: ang = std::copysign(180.0, y) - ang; break;
        case 2: ang = 90.0 - ang; break;
        case 3: ang = -90.0 + ang; break;
        default: break;
        }
        return ang;
    }

    // Scales (x, y) to unit length.
    static void norm(double& x, double& y)
    {
        double const r = std::hypot(x, y);
        x /= r;
        y /= r;
    }

private:
    static void assign(double r, int q, double x, double& sinx, double& cosx)
    {
        double const s = std::sin(r);
        double const c = std::cos(r);
        switch (static_cast<unsigned>(q) & 3U) {
        case 0U: sinx = s; cosx = c; break;
        case 1U: sinx = c; cosx = -s; break;
        case 2U: sinx = -s; cosx = -c; break;
        default: sinx = -c; cosx = s; break;
        }
        cosx += 0.0; // -0 becomes +0
        if (sinx == 0)
            sinx = std::copysign(sinx, x);
    }
};

} // namespace utils::cogo
