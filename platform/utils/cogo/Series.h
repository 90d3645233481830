#pragma once

#include <cstddef>

namespace utils::cogo {

// The series of the geodesic method to sixth order, evaluated for one value
// of the expansion parameter eps. E is an ellipsoid type that holds the
// coefficient tables (utils::cogo::Ellipsoid). Coefficient arrays are indexed
// from 1 for the sine series (element 0 unused) as the method numbers them.
struct Series
{
    static constexpr int order = 6;
    // Scratch size for one set of series coefficients.
    static constexpr int scratch = order + 1;

    // The polynomial p[0]*x^n + ... + p[n], highest power first.
    static double polyval(int n, double const* p, double x)
    {
        double y = n < 0 ? 0.0 : *p++;
        while (--n >= 0)
            y = y * x + *p++;
        return y;
    }

    // Clenshaw summation of sum(c[i] * sin(2*i*x), i = 1..n) when sinp, else
    // of sum(c[i] * cos((2*i+1)*x), i = 0..n-1).
    static double sinCos(bool sinp, double sinx, double cosx, double const c[], int n)
    {
        c += (n + (sinp ? 1 : 0));
        double const ar = 2 * (cosx - sinx) * (cosx + sinx);
        double y0 = (n & 1) ? *--c : 0.0;
        double y1 = 0;
        n /= 2;
        while (n--) {
            y1 = ar * y0 - y1 + *--c;
            y0 = ar * y1 - y0 + *--c;
        }
        return sinp ? 2 * sinx * cosx * y0 : cosx * (y0 - y1);
    }

    // A1 - 1.
    template<class E>
    static double A1m1(E const& el, double eps)
    {
        double const* coeff = el.A1x().data();
        int const m = order / 2;
        double const t = polyval(m, coeff, eps * eps) / coeff[m + 1];
        return (t + eps) / (1 - eps);
    }

    // C1[1..6].
    template<class E>
    static void C1(E const& el, double eps, double c[])
    {
        evenSeries(el.C1x().data(), eps, c);
    }

    // A2 - 1.
    template<class E>
    static double A2m1(E const& el, double eps)
    {
        double const* coeff = el.A2x().data();
        int const m = order / 2;
        double const t = polyval(m, coeff, eps * eps) / coeff[m + 1];
        return (t - eps) / (1 + eps);
    }

    // C2[1..6].
    template<class E>
    static void C2(E const& el, double eps, double c[])
    {
        evenSeries(el.C2x().data(), eps, c);
    }

    // A3.
    template<class E>
    static double A3(E const& el, double eps)
    {
        auto const& x = el.A3x();
        return polyval(static_cast<int>(x.size()) - 1, x.data(), eps);
    }

    // C3[1..5].
    template<class E>
    static void C3(E const& el, double eps, double c[])
    {
        double mult = 1;
        auto const& x = el.C3x();
        for (int l = 1; l < order; ++l) {
            auto const& p = x[static_cast<std::size_t>(l - 1)];
            mult *= eps;
            c[l] = mult * polyval(static_cast<int>(p.size()) - 1, p.data(), eps);
        }
    }

    // C4[0..5].
    template<class E>
    static void C4(E const& el, double eps, double c[])
    {
        double mult = 1;
        auto const& x = el.C4x();
        for (int l = 0; l < order; ++l) {
            auto const& p = x[static_cast<std::size_t>(l)];
            c[l] = mult * polyval(static_cast<int>(p.size()) - 1, p.data(), eps);
            mult *= eps;
        }
    }

private:
    // C[l] = eps^l * P_l(eps^2) over one integer table: per l the numerators,
    // highest power first, then the common denominator.
    static void evenSeries(double const* coeff, double eps, double c[])
    {
        double const eps2 = eps * eps;
        double d = eps;
        int o = 0;
        for (int l = 1; l <= order; ++l) {
            int const m = (order - l) / 2;
            c[l] = d * polyval(m, coeff + o, eps2) / coeff[o + m + 1];
            o += m + 2;
            d *= eps;
        }
    }
};

} // namespace utils::cogo
