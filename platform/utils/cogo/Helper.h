#pragma once

#include "utils/cogo/Angle.h"
#include "utils/cogo/Constants.h"
#include "utils/cogo/Series.h"

#include <algorithm>
#include <cmath>

namespace utils::cogo {

// The steps of the inverse geodesic problem. E is the ellipsoid type; Ca is
// the caller's scratch array of Series::scratch doubles. Angles are in
// radians, given by their sines and cosines; bet are reduced latitudes.
struct Helper
{
    // Distance s12b, reduced length m12b (both over b), the secular
    // coefficient m0 of the reduced length and the geodesic scales over the
    // arc sig12 from the A1/C1 and A2/C2 series. Only what has a non-null
    // pointer is computed.
    template<class E>
    static void Lengths(E const& el, double eps, double sig12,
                        double ssig1, double csig1, double dn1,
                        double ssig2, double csig2, double dn2,
                        double cbet1, double cbet2,
                        double* s12b, double* m12b, double* m0,
                        double* M12, double* M21, double Ca[])
    {
        bool const scales = M12 != nullptr || M21 != nullptr;
        bool const reduced = m12b != nullptr || m0 != nullptr || scales;
        double m0x = 0;
        double J12 = 0;
        double A1 = 0;
        double A2 = 0;
        double Cb[Series::scratch];
        if (s12b != nullptr || reduced) {
            A1 = Series::A1m1(el, eps);
            Series::C1(el, eps, Ca);
            if (reduced) {
                A2 = Series::A2m1(el, eps);
                Series::C2(el, eps, Cb);
                m0x = A1 - A2;
                A2 = 1 + A2;
            }
            A1 = 1 + A1;
        }
        int const n = Series::order;
        if (s12b != nullptr) {
            double const B1 = Series::sinCos(true, ssig2, csig2, Ca, n)
                - Series::sinCos(true, ssig1, csig1, Ca, n);
            *s12b = A1 * (sig12 + B1);
            if (reduced) {
                double const B2 = Series::sinCos(true, ssig2, csig2, Cb, n)
                    - Series::sinCos(true, ssig1, csig1, Cb, n);
                J12 = m0x * sig12 + (A1 * B1 - A2 * B2);
            }
        } else if (reduced) {
            for (int l = 1; l <= n; ++l)
                Cb[l] = A1 * Ca[l] - A2 * Cb[l];
            J12 = m0x * sig12 + (Series::sinCos(true, ssig2, csig2, Cb, n)
                                 - Series::sinCos(true, ssig1, csig1, Cb, n));
        }
        if (m0 != nullptr)
            *m0 = m0x;
        if (m12b != nullptr) {
            // The products stay grouped so that coincident points cancel
            // exactly.
            *m12b = dn2 * (csig1 * ssig2) - dn1 * (ssig1 * csig2) - csig1 * csig2 * J12;
        }
        if (scales) {
            double const csig12 = csig1 * csig2 + ssig1 * ssig2;
            double const t = el.ep2() * (cbet1 - cbet2) * (cbet1 + cbet2) / (dn1 + dn2);
            if (M12 != nullptr)
                *M12 = csig12 + (t * ssig2 - csig2 * J12) * ssig1 / dn1;
            if (M21 != nullptr)
                *M21 = csig12 - (t * ssig1 - csig1 * J12) * ssig2 / dn2;
        }
    }

    // The positive root k of k^4 + 2k^3 - (x^2 + y^2 - 1)k^2 - 2y^2k - y^2 = 0;
    // 0 when y = 0 and x^2 <= 1.
    static double Astroid(double x, double y)
    {
        double const p = x * x;
        double const q = y * y;
        double const r = (p + q - 1) / 6;
        if (q == 0 && r <= 0)
            return 0;
        double const S = p * q / 4;
        double const r2 = r * r;
        double const r3 = r * r2;
        double const disc = S * (S + 2 * r3);
        double u = r;
        if (disc >= 0) {
            double T3 = S + r3;
            // The sign of the root that keeps |T3| large avoids cancellation.
            T3 += T3 < 0 ? -std::sqrt(disc) : std::sqrt(disc);
            double const T = std::cbrt(T3);
            u += T + (T != 0 ? r2 / T : 0);
        } else {
            double const ang = std::atan2(std::sqrt(-disc), -(S + r3));
            u += 2 * r * std::cos(ang / 3);
        }
        double const v = std::sqrt(u * u + q);
        double const uv = u < 0 ? q / (v - u) : u + v;
        double const w = (uv - q) / (2 * v);
        return uv / (std::sqrt(uv + w * w) + w);
    }

    // First estimate of the azimuth alp1 at point 1 (salp1, calp1). Gives the
    // arc length, with salp2, calp2 and dnm set, when the line is so short
    // that the estimate is the answer; otherwise -1.
    template<class E>
    static double InverseStart(E const& el,
                               double sbet1, double cbet1,
                               double sbet2, double cbet2,
                               double lam12, double slam12, double clam12,
                               double& salp1, double& calp1,
                               double& salp2, double& calp2, double& dnm)
    {
        double sig12 = -1;
        double const sbet12 = sbet2 * cbet1 - cbet2 * sbet1;
        double const cbet12 = cbet2 * cbet1 + sbet2 * sbet1;
        double const sbet12a = sbet2 * cbet1 + cbet2 * sbet1;
        bool const shortline = cbet12 >= 0 && sbet12 < 0.5 && cbet2 * lam12 < 0.5;
        double somg12;
        double comg12;
        if (shortline) {
            double sbetm2 = Angle::sq(sbet1 + sbet2);
            sbetm2 /= sbetm2 + Angle::sq(cbet1 + cbet2);
            dnm = std::sqrt(1 + el.ep2() * sbetm2);
            double const omg12 = lam12 / (el.f1() * dnm);
            somg12 = std::sin(omg12);
            comg12 = std::cos(omg12);
        } else {
            somg12 = slam12;
            comg12 = clam12;
        }

        salp1 = cbet2 * somg12;
        calp1 = comg12 >= 0
            ? sbet12 + cbet2 * sbet1 * Angle::sq(somg12) / (1 + comg12)
            : sbet12a - cbet2 * sbet1 * Angle::sq(somg12) / (1 - comg12);

        double const ssig12 = std::hypot(salp1, calp1);
        double const csig12 = sbet1 * sbet2 + cbet1 * cbet2 * comg12;

        double const n = el.n();
        double const f = el.f();
        if (shortline && ssig12 < el.etol2()) {
            salp2 = cbet1 * somg12;
            calp2 = sbet12 - cbet1 * sbet2
                * (comg12 >= 0 ? Angle::sq(somg12) / (1 + comg12) : 1 - comg12);
            Angle::norm(salp2, calp2);
            sig12 = std::atan2(ssig12, csig12);
        } else if (std::fabs(n) > 0.1 || csig12 >= 0
                   || ssig12 >= 6 * std::fabs(n) * M_PI * Angle::sq(cbet1)) {
            // The spherical estimate will do.
        } else {
            // Nearly antipodal: scale to coordinates in which the antipode
            // is the origin and the singular point is (-1, 0).
            double const lam12x = std::atan2(-slam12, -clam12); // lam12 - pi
            double const k2 = Angle::sq(sbet1) * el.ep2();
            double const eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
            double const lamscale = f * cbet1 * Series::A3(el, eps) * M_PI;
            double const betscale = lamscale * cbet1;
            double const x = lam12x / lamscale;
            double const y = sbet12a / betscale;

            if (y > -Constants::tol1 && x > -1 - Constants::xthresh()) {
                // Near the cut.
                salp1 = std::min(1.0, -x);
                calp1 = -std::sqrt(1 - Angle::sq(salp1));
            } else {
                // Estimate omg12 from the astroid, then alp1 by the spherical
                // formula.
                double const k = Astroid(x, y);
                double const omg12a = lamscale * (-x * k / (1 + k));
                somg12 = std::sin(omg12a);
                comg12 = -std::cos(omg12a);
                salp1 = cbet2 * somg12;
                calp1 = sbet12a - cbet2 * sbet1 * Angle::sq(somg12) / (1 - comg12);
            }
        }
        // Written so that a NaN is normalised too.
        if (!(salp1 <= 0)) {
            Angle::norm(salp1, calp1);
        } else {
            salp1 = 1;
            calp1 = 0;
        }
        return sig12;
    }

    // Longitude difference on the ellipsoid for the trial azimuth alp1 minus
    // the wanted one (given by slam120, clam120); with dlam12 not null also
    // its derivative with respect to alp1.
    template<class E>
    static double Lambda12(E const& el,
                           double sbet1, double cbet1, double dn1,
                           double sbet2, double cbet2, double dn2,
                           double salp1, double calp1,
                           double slam120, double clam120,
                           double& salp2, double& calp2, double& sig12,
                           double& ssig1, double& csig1,
                           double& ssig2, double& csig2,
                           double& eps, double& domg12,
                           double* dlam12, double Ca[])
    {
        if (sbet1 == 0 && calp1 == 0)
            calp1 = -Constants::tiny(); // equatorial degeneracy

        double const salp0 = salp1 * cbet1;
        double const calp0 = std::hypot(calp1, salp1 * sbet1);

        ssig1 = sbet1;
        double const somg1 = salp0 * sbet1;
        csig1 = calp1 * cbet1;
        double const comg1 = csig1;
        Angle::norm(ssig1, csig1);

        // Exact symmetry when |bet2| = -bet1.
        salp2 = cbet2 != cbet1 ? salp0 / cbet2 : salp1;
        calp2 = cbet2 != cbet1 || std::fabs(sbet2) != -sbet1
            ? std::sqrt(Angle::sq(calp1 * cbet1)
                        + (cbet1 < -sbet1 ? (cbet2 - cbet1) * (cbet1 + cbet2)
                                          : (sbet1 - sbet2) * (sbet1 + sbet2)))
                / cbet2
            : std::fabs(calp1);
        ssig2 = sbet2;
        double const somg2 = salp0 * sbet2;
        csig2 = calp2 * cbet2;
        double const comg2 = csig2;
        Angle::norm(ssig2, csig2);

        sig12 = std::atan2(std::max(0.0, csig1 * ssig2 - ssig1 * csig2) + 0.0,
                           csig1 * csig2 + ssig1 * ssig2);
        double const somg12 = std::max(0.0, comg1 * somg2 - somg1 * comg2) + 0.0;
        double const comg12 = comg1 * comg2 + somg1 * somg2;
        double const eta = std::atan2(somg12 * clam120 - comg12 * slam120,
                                      comg12 * clam120 + somg12 * slam120);
        double const k2 = Angle::sq(calp0) * el.ep2();
        eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
        Series::C3(el, eps, Ca);
        double const B312 = Series::sinCos(true, ssig2, csig2, Ca, Series::order - 1)
            - Series::sinCos(true, ssig1, csig1, Ca, Series::order - 1);
        domg12 = -el.f() * Series::A3(el, eps) * salp0 * (sig12 + B312);
        double const lam12 = eta + domg12;

        if (dlam12 != nullptr) {
            if (calp2 == 0) {
                *dlam12 = -2 * el.f1() * dn1 / sbet1;
            } else {
                Lengths(el, eps, sig12, ssig1, csig1, dn1, ssig2, csig2, dn2,
                        cbet1, cbet2, nullptr, dlam12, nullptr, nullptr, nullptr, Ca);
                *dlam12 *= el.f1() / (calp2 * cbet2);
            }
        }
        return lam12;
    }
};

} // namespace utils::cogo
