/*
 * Derives the constants and series coefficients of one ellipsoid from its semi-major axis and
 * flattening, so that later computations only read them. The constructor first fills the scalars,
 * each from earlier ones, then evaluates the three coefficient tables at the third flattening n.
 * What remains for the reader of A3x, C3x and C4x is a polynomial in eps alone, since the
 * dependence on n is already worked in. Nothing changes after construction, and the table
 * accessors return references that last only as long as the object.
 */
#pragma once

#include "utils/cogo/Series.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace utils::cogo {

// An ellipsoid of revolution with everything the geodesic computations need
// of it, computed once by the constructor. D gives the semi-major axis a and
// the flattening f (utils::cogo::WGS84); oblate or spherical shapes only.
template<class D>
class Ellipsoid
{
    // The check needs D::f as a compile-time constant. The atanh form used for the authalic radius
    // belongs to the oblate case; a prolate shape needs another formula.
    static_assert(D::f >= 0, "the geodesic computations handle oblate ellipsoids only");

public:
    // Members are initialised in the order of their declaration, not of this list, and many of
    // them read earlier ones: m_b needs m_f1, m_c2 needs m_a2, m_b2 and m_e. Keep both orders
    // alike when adding or moving a member. The build functions run in the body because they read
    // m_n.
    Ellipsoid()
        : m_a(D::a)
        , m_f(D::f)
        , m_f1(1 - m_f)
        , m_b(m_a * m_f1)
        , m_e2(m_f * (2 - m_f))
        , m_ep2(m_e2 / (m_f1 * m_f1))
        , m_n(m_f / (2 - m_f))
        , m_e(std::sqrt(std::fabs(m_e2)))
        , m_a2(m_a * m_a)
        , m_b2(m_b * m_b)
        , m_c2((m_a2 + m_b2 * authalic(m_e)) / 2)
        , m_etol2(0.1 * std::sqrt(std::numeric_limits<double>::epsilon())
                  / std::sqrt(std::max(0.001, std::fabs(m_f)) * std::min(1.0, (1 - m_f) / 2) / 2))
        , m_A1x{1, 4, 64, 0, 256}
        , m_C1x{-1, 6, -16, 32,
                -9, 64, -128, 2048,
                9, -16, 768,
                3, -5, 512,
                -7, 1280,
                -7, 2048}
        , m_A2x{-11, -28, -192, 0, 256}
        , m_C2x{1, 2, 16, 32,
                35, 64, 384, 2048,
                15, 80, 768,
                7, 35, 512,
                63, 1280,
                77, 2048}
    {
        buildA3x();
        buildC3x();
        buildC4x();
    }

    double a() const { return m_a; }
    double f() const { return m_f; }
    double f1() const { return m_f1; }
    double b() const { return m_b; }
    double e2() const { return m_e2; }
    double ep2() const { return m_ep2; }
    double n() const { return m_n; }
    double e() const { return m_e; }
    double a2() const { return m_a2; }
    double b2() const { return m_b2; }
    // Square of the authalic radius.
    double c2() const { return m_c2; }
    // Threshold of the arc below which a short line needs no iteration.
    double etol2() const { return m_etol2; }

    // Integer tables of A1 - 1, C1, A2 - 1 and C2 (numerators with the
    // highest power first, then the denominator).
    std::vector<double> const& A1x() const { return m_A1x; }
    std::vector<double> const& C1x() const { return m_C1x; }
    std::vector<double> const& A2x() const { return m_A2x; }
    std::vector<double> const& C2x() const { return m_C2x; }
    // Coefficients of A3 in eps, highest power first (6 values).
    std::vector<double> const& A3x() const { return m_A3x; }
    // Per C3[l], l = 1..5, its coefficients in eps^5 .. eps^l.
    std::vector<std::vector<double>> const& C3x() const { return m_C3x; }
    // Per C4[l], l = 0..5, its coefficients in eps^5 .. eps^l.
    std::vector<std::vector<double>> const& C4x() const { return m_C4x; }

private:
    static constexpr int order = Series::order;

    // atanh(e) / e, continued to the sphere.
    static double authalic(double e)
    {
        // On a sphere e is 0 and the quotient would be 0 / 0. The limit 1 makes c2 equal to (a² +
        // a²) / 2 = a².
        return e == 0 ? 1.0 : std::atanh(e) / e;
    }

    void buildA3x()
    {
        static double const coeff[] = {
            -3, 128,
            -2, -3, 64,
            -1, -3, -1, 16,
            3, -1, -2, 8,
            1, -1, 2,
            1, 1,
        };
        // o is the start of the current group in the flat table: m + 1 numerators, highest power
        // of n first, then their common denominator. At j = 4, m is 1 and the group -2, -3, 64
        // stands for (-2n - 3) / 64; o then moves on by 3.
        int o = 0;
        for (int j = order - 1; j >= 0; --j) {
            // The degree in n is limited by the order left over after eps^j and also by j itself:
            // at j = 1 it is 1, not 4. The six groups take all 18 numbers of the table, so
            // changing the order or this formula without the table shifts every later read.
            int const m = std::min(order - j - 1, j);
            m_A3x.push_back(Series::polyval(m, coeff + o, m_n) / coeff[o + m + 1]);
            o += m + 2;
        }
    }

    // Rows are stored from index 0 while l starts at 1, so the coefficients of C3[l] are at
    // C3x()[l - 1]. The groups lie in the table in loop order, l rising and j falling, 5 + 4 + 3 +
    // 2 + 1 = 15 of them.
    void buildC3x()
    {
        static double const coeff[] = {
            3, 128,
            2, 5, 128,
            -1, 3, 3, 64,
            -1, 0, 1, 8,
            -1, 1, 4,
            5, 256,
            1, 3, 128,
            -3, -2, 3, 64,
            1, -3, 2, 32,
            7, 512,
            -10, 9, 384,
            5, -9, 5, 192,
            7, 512,
            -14, 7, 512,
            21, 2560,
        };
        int o = 0;
        for (int l = 1; l < order; ++l) {
            std::vector<double> row;
            for (int j = order - 1; j >= l; --j) {
                int const m = std::min(order - j - 1, j);
                row.push_back(Series::polyval(m, coeff + o, m_n) / coeff[o + m + 1]);
                o += m + 2;
            }
            m_C3x.push_back(std::move(row));
        }
    }

    void buildC4x()
    {
        static double const coeff[] = {
            97, 15015,
            1088, 156, 45045,
            -224, -4784, 1573, 45045,
            -10656, 14144, -4576, -858, 45045,
            64, 624, -4576, 6864, -3003, 15015,
            100, 208, 572, 3432, -12012, 30030, 45045,
            1, 9009,
            -2944, 468, 135135,
            5792, 1040, -1287, 135135,
            5952, -11648, 9152, -2574, 135135,
            -64, -624, 4576, -6864, 3003, 135135,
            8, 10725,
            1856, -936, 225225,
            -8448, 4992, -1144, 225225,
            -1440, 4160, -4576, 1716, 225225,
            -136, 63063,
            1024, -208, 105105,
            3584, -3328, 1144, 315315,
            -128, 135135,
            -2560, 832, 405405,
            128, 99099,
        };
        int o = 0;
        for (int l = 0; l < order; ++l) {
            std::vector<double> row;
            for (int j = order - 1; j >= l; --j) {
                // Unlike in A3 and C3, the degree in n is not capped by j: at j = 0 it is 5, with
                // six numerators before the denominator 45045.
                int const m = order - j - 1;
                row.push_back(Series::polyval(m, coeff + o, m_n) / coeff[o + m + 1]);
                o += m + 2;
            }
            // l starts at 0 here, so C4[l] is at C4x()[l], without the shift by one of C3x. Row l
            // holds 6 - l values, and its last one belongs to eps^l.
            m_C4x.push_back(std::move(row));
        }
    }

    double const m_a;
    double const m_f;
    double const m_f1;
    double const m_b;
    double const m_e2;
    double const m_ep2;
    double const m_n;
    double const m_e;
    double const m_a2;
    double const m_b2;
    double const m_c2;
    double const m_etol2;
    std::vector<double> const m_A1x;
    std::vector<double> const m_C1x;
    std::vector<double> const m_A2x;
    std::vector<double> const m_C2x;
    // Not const like the members above, because the build functions append to them; each must run
    // exactly once, as a second run would add its values behind the first.
    std::vector<double> m_A3x;
    std::vector<std::vector<double>> m_C3x;
    std::vector<std::vector<double>> m_C4x;
};

} // namespace utils::cogo
