/*
 * Measures distance between two points on an ellipsoid, either along the surface as a geodesic or
 * straight through space. The geodesic solver mirrors and swaps its input into one canonical case,
 * then takes one of four routes: meridian, equator, a short line solved directly, or Newton
 * iteration on the starting azimuth. The area comes after the route because it needs the final
 * azimuths, and the mirroring is undone last. The straight-line distance shares none of this and
 * goes through Cartesian coordinates.
 */
#pragma once

#include "utils/cogo/Angle.h"
#include "utils/cogo/Constants.h"
#include "utils/cogo/Helper.h"
#include "utils/cogo/Series.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace utils::cogo {

// Distances between two points of an ellipsoid E (utils::cogo::Ellipsoid).
// Angles in degrees, lengths in metres. Nothing is kept between calls.
struct Tasks
{
    // The geodesic distance s12 and the forward azimuth at point 1, clockwise
    // from north in [-180, 180].
    template<class E>
    static std::pair<double, double> inverse2d(E const& el, double lat1, double lon1,
                                               double lat2, double lon2)
    {
        double s12 = 0;
        double salp1 = 0;
        double calp1 = 0;
        double salp2 = 0;
        double calp2 = 0;
        // The null pointers for reduced length, scales and area skip that work. The returned arc
        // length is not needed here.
        geninverse_int(el, lat1, lon1, lat2, lon2, &s12, &salp1, &calp1, &salp2, &calp2,
                       nullptr, nullptr, nullptr, nullptr);
        return {s12, Angle::atan2d(salp1, calp1)};
    }

    // The straight-line distance between two points with ellipsoidal heights
    // h1 and h2, through Earth-centred Cartesian coordinates. Latitudes
    // beyond +-90 are taken as the pole.
    template<class E>
    static double inverse3d(E const& el, double lat1, double lon1, double h1,
                            double lat2, double lon2, double h2)
    {
        double x1, y1, z1, x2, y2, z2;
        cartesian(el, lat1, lon1, h1, x1, y1, z1);
        cartesian(el, lat2, lon2, h2, x2, y2, z2);
        double const dx = x2 - x1;
        double const dy = y2 - y1;
        double const dz = z2 - z1;
        // Dividing by the largest component keeps the squares from overflowing or underflowing.
        // Differences 3, 4, 0 give m = 4 and 4 * sqrt(0.5625 + 1) = 5.
        double const m = std::max({std::fabs(dx), std::fabs(dy), std::fabs(dz)});
        // Coincident points must leave here, as the division below would be 0 / 0.
        if (m == 0)
            return 0;
        return m * std::sqrt(Angle::sq(dx / m) + Angle::sq(dy / m) + Angle::sq(dz / m));
    }

    // The general inverse problem. Gives the arc length on the auxiliary
    // sphere in degrees and writes every result whose pointer is not null:
    // distance s12, sines and cosines of the azimuths at both ends, reduced
    // length m12, geodesic scales M12 and M21, area S12.
    template<class E>
    static double geninverse_int(E const& el, double lat1, double lon1, double lat2, double lon2,
                                 double* s12, double* salp1out, double* calp1out,
                                 double* salp2out, double* calp2out,
                                 double* m12, double* M12, double* M21, double* S12)
    {
        double const tiny = Constants::tiny();
        bool const wantScales = M12 != nullptr || M21 != nullptr;
        bool const wantReduced = m12 != nullptr;
        // The reduced length and the scales pull in the distance too, so Lengths then sums its two
        // series separately instead of merging their coefficients.
        bool const wantDistance = s12 != nullptr || wantReduced || wantScales;

        // Longitude difference in [0, 180] with its rounding error.
        double lon12s = 0;
        double lon12 = Angle::diff(lon1, lon2, lon12s);
        // signbit also catches -0, so the sign of a zero difference survives in lonsign until the
        // results are mirrored back.
        int lonsign = std::signbit(lon12) ? -1 : 1;
        lon12 *= lonsign;
        lon12s *= lonsign;
        double const lam12 = lon12 * Angle::degree;
        double slam12 = 0;
        double clam12 = 0;
        Angle::sincosde(lon12, lon12s, slam12, clam12);
        // This overwrites the rounding error, so it has to follow the sincosde call that uses it.
        lon12s = (180.0 - lon12) - lon12s; // the supplementary difference

        lat1 = Angle::round(Angle::latFix(lat1));
        lat2 = Angle::round(Angle::latFix(lat2));
        // Point 1 gets the larger |latitude| (or the NaN).
        int const swapp = std::fabs(lat1) < std::fabs(lat2) || std::isnan(lat2) ? -1 : 1;
        // Exchanging the points reverses the direction of travel in longitude, hence the flip of
        // lonsign.
        if (swapp < 0) {
            lonsign *= -1;
            std::swap(lat1, lat2);
        }
        // Mirrors point 1 into the southern hemisphere. Latitudes 40 and 10 become -40 and -10
        // with latsign -1; 30 and -50 are first swapped, then stay -50 and 30 with latsign 1.
        int const latsign = std::signbit(lat1) ? 1 : -1;
        lat1 *= latsign;
        lat2 *= latsign;
        // Now 0 <= lon12 <= 180, -90 <= lat1 <= -0, lat1 <= lat2 <= -lat1.

        double sbet1, cbet1, sbet2, cbet2;
        Angle::sincosd(lat1, sbet1, cbet1);
        // The reduced latitude follows tan(bet) = (1 - f) * tan(lat), so scaling the sine and
        // normalising is enough.
        sbet1 *= el.f1();
        Angle::norm(sbet1, cbet1);
        // At a pole the cosine would be 0, and Lambda12 divides by cbet2. The floor keeps such
        // quotients finite.
        cbet1 = std::max(tiny, cbet1);
        Angle::sincosd(lat2, sbet2, cbet2);
        sbet2 *= el.f1();
        Angle::norm(sbet2, cbet2);
        cbet2 = std::max(tiny, cbet2);

        // Force bet2 = +-bet1 exactly when they differ only by round-off.
        if (cbet1 < -sbet1) {
            // Beyond 45 degrees the cosine changes faster than the sine, so equal cosines decide;
            // otherwise the sines do. Lambda12 compares these values exactly to choose its
            // symmetric formulas.
            if (cbet2 == cbet1)
                sbet2 = std::copysign(sbet1, sbet2);
        } else if (std::fabs(sbet2) == -sbet1) {
            cbet2 = cbet1;
        }

        double const dn1 = std::sqrt(1 + el.ep2() * Angle::sq(sbet1));
        double const dn2 = std::sqrt(1 + el.ep2() * Angle::sq(sbet2));

        double a12 = 0;
        double sig12 = 0;
        double salp1 = 0;
        double calp1 = 0;
        double salp2 = 0;
        double calp2 = 0;
        double s12x = 0;
        double m12x = 0;
        double M12x = 0;
        double M21x = 0;
        double Ca[Series::scratch];
        double* const M12p = wantScales ? &M12x : nullptr;
        double* const M21p = wantScales ? &M21x : nullptr;

        // Testing lat1 alone covers both poles, because point 1 has the larger absolute latitude.
        // slam12 is 0 for longitude differences of 0 and 180.
        bool meridian = lat1 == -90.0 || slam12 == 0;
        if (meridian) {
            // The line starts towards the other point's meridian and arrives heading north. With a
            // difference of 180, calp1 is -1 and the path runs over the south pole.
            calp1 = clam12;
            salp1 = slam12;
            calp2 = 1;
            salp2 = 0;
            double const ssig1 = sbet1;
            double const csig1 = calp1 * cbet1;
            double const ssig2 = sbet2;
            double const csig2 = calp2 * cbet2;
            // The max clips a slightly negative round-off result to 0, so that sig12 stays within
            // 0 to pi.
            sig12 = std::atan2(std::max(0.0, csig1 * ssig2 - ssig1 * csig2) + 0.0,
                               csig1 * csig2 + ssig1 * ssig2);
            // On a meridian calp0 is 1 and k2 equals ep2, which reduces the usual eps formula to f
            // / (2 - f), the third flattening. m12x is requested even if the caller does not want
            // it, because the next test depends on it.
            Helper::Lengths(el, el.n(), sig12, ssig1, csig1, dn1, ssig2, csig2, dn2,
                            cbet1, cbet2, &s12x, &m12x, nullptr, M12p, M21p, Ca);
            // A negative reduced length on a long arc means a conjugate point has been passed.
            // Below one radian it can only be round-off, so the meridian is accepted.
            if (sig12 < 1 || m12x >= 0) {
                // Points that coincide up to round-off get exact zeros instead of a minute or
                // negative length.
                if (sig12 < 3 * tiny || (sig12 < Constants::tol0 && (s12x < 0 || m12x < 0)))
                    sig12 = m12x = s12x = 0;
                m12x *= el.b();
                s12x *= el.b();
                a12 = sig12 / Angle::degree;
            } else {
                // Nearly antipodal: the meridian is not the shortest path.
                meridian = false;
            }
        }

        double omg12 = 0;
        // No sine can be 2, so the value marks that the area step must derive the pair from omg12.
        double somg12 = 2; // 2: still to be computed from omg12
        double comg12 = 0;
        // sbet1 == 0 puts both points on the equator. On an oblate ellipsoid the equator is
        // shortest only up to 180 * (1 - f) degrees, about 179.4 for WGS84; beyond that the path
        // leaves it and needs the general solution.
        if (!meridian && sbet1 == 0 && (el.f() <= 0 || lon12s >= el.f() * 180.0)) {
            // Along the equator.
            calp1 = calp2 = 0;
            salp1 = salp2 = 1;
            s12x = el.a() * lam12;
            // The auxiliary sphere stretches longitude by 1 / (1 - f), which makes b * sig12 equal
            // to a * lam12.
            sig12 = omg12 = lam12 / el.f1();
            m12x = el.b() * std::sin(sig12);
            M12x = M21x = std::cos(sig12);
            a12 = lon12 / el.f1();
        } else if (!meridian) {
            double dnm = 0;
            sig12 = Helper::InverseStart(el, sbet1, cbet1, sbet2, cbet2, lam12, slam12, clam12,
                                         salp1, calp1, salp2, calp2, dnm);
            if (sig12 >= 0) {
                // A short line: the first estimate is the answer.
                s12x = sig12 * el.b() * dnm;
                // The line is treated as lying on a sphere of radius b * dnm^2, on which the
                // length s12x spans the angle sig12 / dnm.
                m12x = Angle::sq(dnm) * el.b() * std::sin(sig12 / dnm);
                M12x = M21x = std::cos(sig12 / dnm);
                a12 = sig12 / Angle::degree;
                omg12 = lam12 / (el.f1() * dnm);
            } else {
                // Newton's method on alp1, kept inside a bracket of the root.
                double ssig1 = 0, csig1 = 0, ssig2 = 0, csig2 = 0, eps = 0, domg12 = 0;
                // End a starts just above azimuth 0 and end b just below 180. The sines are tiny
                // rather than 0 because the ratios below divide by them.
                double salp1a = tiny, calp1a = 1, salp1b = tiny, calp1b = -1;
                bool tripn = false;
                bool tripb = false;
                for (unsigned numit = 0;; ++numit) {
                    double dv = 0;
                    // The exit test follows the evaluation, so on leaving the loop sig12, eps and
                    // the end-point values belong to the final alp1. After maxit1 rounds no
                    // derivative is requested and only bisection remains.
                    double const v = Helper::Lambda12(
                        el, sbet1, cbet1, dn1, sbet2, cbet2, dn2, salp1, calp1, slam12, clam12,
                        salp2, calp2, sig12, ssig1, csig1, ssig2, csig2, eps, domg12,
                        numit < Constants::maxit1 ? &dv : nullptr, Ca);
                    // Written so that a NaN ends the loop too.
                    if (tripb || !(std::fabs(v) >= (tripn ? 8 : 1) * Constants::tol0)
                        || numit == Constants::maxit2)
                        break;
                    // A positive v means the azimuth is too large. Comparing cotangents, which
                    // fall as the azimuth grows, lets end b move only inwards; the branch for
                    // negative v does the same for end a.
                    if (v > 0 && (numit > Constants::maxit1 || calp1 / salp1 > calp1b / salp1b)) {
                        salp1b = salp1;
                        calp1b = calp1;
                    } else if (v < 0
                               && (numit > Constants::maxit1 || calp1 / salp1 < calp1a / salp1a)) {
                        salp1a = salp1;
                        calp1a = calp1;
                    }
                    // v rises through the wanted root, so a slope that is not positive cannot be
                    // used for a step.
                    if (numit < Constants::maxit1 && dv > 0) {
                        double const dalp1 = -v / dv;
                        if (std::fabs(dalp1) < M_PI) {
                            double const sdalp1 = std::sin(dalp1);
                            double const cdalp1 = std::cos(dalp1);
                            double const nsalp1 = salp1 * cdalp1 + calp1 * sdalp1;
                            // A positive sine keeps the azimuth strictly between 0 and 180;
                            // otherwise the step is dropped in favour of bisection.
                            if (nsalp1 > 0) {
                                // calp1 must be updated first, since its formula needs the old
                                // salp1.
                                calp1 = calp1 * cdalp1 - salp1 * sdalp1;
                                salp1 = nsalp1;
                                Angle::norm(salp1, calp1);
                                // Once v is this small, the next round accepts a residual eight
                                // times larger, so round-off cannot keep the iteration going.
                                tripn = std::fabs(v) <= 16 * Constants::tol0;
                                continue;
                            }
                        }
                    }
                    // No usable Newton step: bisect the bracket.
                    salp1 = (salp1a + salp1b) / 2;
                    // Averages the two directions as vectors. The initial ends (tiny, 1) and
                    // (tiny, -1) give (tiny, 0), which normalises to azimuth 90.
                    calp1 = (calp1a + calp1b) / 2;
                    Angle::norm(salp1, calp1);
                    tripn = false;
                    // When the midpoint almost touches an end, further halving gains nothing; one
                    // more evaluation follows and the loop ends.
                    tripb = std::fabs(salp1a - salp1) + (calp1a - calp1) < Constants::tolb
                        || std::fabs(salp1 - salp1b) + (calp1 - calp1b) < Constants::tolb;
                }
                Helper::Lengths(el, eps, sig12, ssig1, csig1, dn1, ssig2, csig2, dn2, cbet1,
                                cbet2, wantDistance ? &s12x : nullptr,
                                wantReduced ? &m12x : nullptr, nullptr, M12p, M21p, Ca);
                m12x *= el.b();
                s12x *= el.b();
                a12 = sig12 / Angle::degree;
                if (S12 != nullptr) {
                    double const sdomg12 = std::sin(domg12);
                    double const cdomg12 = std::cos(domg12);
                    // Sine and cosine of lam12 - domg12, the longitude difference on the auxiliary
                    // sphere.
                    somg12 = slam12 * cdomg12 - clam12 * sdomg12;
                    comg12 = clam12 * cdomg12 + slam12 * sdomg12;
                }
            }
        }

        double S12x = 0;
        if (S12 != nullptr) {
            double const salp0 = salp1 * cbet1;
            double const calp0 = std::hypot(calp1, salp1 * sbet1);
            // On the equator or a meridian A4 is 0 and the series adds nothing. Skipping it also
            // avoids normalising the pair (0, 0) that the equator produces.
            if (calp0 != 0 && salp0 != 0) {
                double ssig1 = sbet1;
                double csig1 = calp1 * cbet1;
                double ssig2 = sbet2;
                double csig2 = calp2 * cbet2;
                double const k2 = Angle::sq(calp0) * el.ep2();
                double const eps = k2 / (2 * (1 + std::sqrt(1 + k2)) + k2);
                double const A4 = el.a2() * calp0 * salp0 * el.e2();
                Angle::norm(ssig1, csig1);
                Angle::norm(ssig2, csig2);
                Series::C4(el, eps, Ca);
                double const B41 = Series::sinCos(false, ssig1, csig1, Ca, Series::order);
                double const B42 = Series::sinCos(false, ssig2, csig2, Ca, Series::order);
                S12x = A4 * (B42 - B41);
            }
            if (!meridian && somg12 == 2) {
                somg12 = std::sin(omg12);
                comg12 = std::cos(omg12);
            }
            double alp12 = 0;
            // Half-angle formula for the change of azimuth, accurate for short lines. It is kept
            // away from omg12 near 180, where 1 + comg12 vanishes. On the equator both sines are
            // 0, giving alp12 = 0 and no area.
            if (!meridian && comg12 > -0.7071 && sbet2 - sbet1 < 1.75) {
                double const domg12 = 1 + comg12;
                double const dbet1 = 1 + cbet1;
                double const dbet2 = 1 + cbet2;
                alp12 = 2 * std::atan2(somg12 * (sbet1 * dbet2 + sbet2 * dbet1),
                                       domg12 * (sbet1 * sbet2 + dbet1 * dbet2));
            } else {
                double salp12 = salp2 * calp1 - calp2 * salp1;
                double calp12 = calp2 * calp1 + salp2 * salp1;
                // A turn of exactly 180 degrees has no sign of its own; the tiny sine takes it
                // from calp1, so atan2 returns a definite pi or -pi.
                if (salp12 == 0 && calp12 < 0) {
                    salp12 = tiny * calp1;
                    calp12 = -1;
                }
                alp12 = std::atan2(salp12, calp12);
            }
            S12x += el.c2() * alp12;
            // Each swap or reflection reverses the sense of the area, so the three signs multiply.
            // Adding 0.0 afterwards turns -0 into 0.
            S12x *= swapp * lonsign * latsign;
            S12x += 0.0;
        }

        // Undo the transformations to the canonical case.
        if (swapp < 0) {
            std::swap(salp1, salp2);
            std::swap(calp1, calp2);
            std::swap(M12x, M21x);
        }
        // Travelling the line backwards negates both sine and cosine, which is the factor swapp;
        // in the sines it cancels the earlier flip of lonsign. From latitude 0 to 10 on one
        // meridian, swapp and latsign are both -1, so calp1 stays 1: due north.
        salp1 *= swapp * lonsign;
        calp1 *= swapp * latsign;
        salp2 *= swapp * lonsign;
        calp2 *= swapp * latsign;

        if (s12 != nullptr)
            *s12 = 0.0 + s12x;
        if (m12 != nullptr)
            *m12 = 0.0 + m12x;
        if (M12 != nullptr)
            *M12 = M12x;
        if (M21 != nullptr)
            *M21 = M21x;
        if (S12 != nullptr)
            *S12 = S12x;
        if (salp1out != nullptr)
            *salp1out = salp1;
        if (calp1out != nullptr)
            *calp1out = calp1;
        if (salp2out != nullptr)
            *salp2out = salp2;
        if (calp2out != nullptr)
            *calp2out = calp2;
        return a12;
    }

private:
    // Converts geodetic coordinates in degrees and a height to Earth-centred x, y, z.
    template<class E>
    static void cartesian(E const& el, double lat, double lon, double h,
                          double& x, double& y, double& z)
    {
        double const phi = std::clamp(lat * Angle::degree, -M_PI / 2, M_PI / 2);
        // fmod keeps the sign of its argument, so one correction by a full turn brings the
        // longitude within +-pi: 270 degrees becomes -90.
        double lam = std::fmod(lon * Angle::degree, 2 * M_PI);
        if (lam > M_PI)
            lam -= 2 * M_PI;
        else if (lam < -M_PI)
            lam += 2 * M_PI;
        double const sphi = std::sin(phi);
        double const cphi = std::cos(phi);
        double const w = std::sqrt(1 - el.e2() * sphi * sphi);
        // Radius of curvature in the prime vertical: a at the equator, growing to a / sqrt(1 - e2)
        // at the poles.
        double const n = el.a() / w;
        x = (n + h) * cphi * std::cos(lam);
        y = (n + h) * cphi * std::sin(lam);
        // The factor 1 - e2 accounts for the flattening: at a pole with h = 0, z is a * sqrt(1 -
        // e2), the semi-minor axis.
        z = (n * (1 - el.e2()) + h) * sphi;
    }
};

} // namespace utils::cogo
