/*
 * Checks the ellipsoidal geodesic solver in Tasks against the external program GeodSolve and
 * against known figures. The set-up step draws point pairs sorted by kind, sends all of them to
 * GeodSolve in one run and stores each answer under the text of its problem. The two comparison
 * tests then take one kind per data row, solve its cases with Tasks and look up the answer by that
 * same text. The remaining tests bring their own input and cover the constants of the ellipsoid,
 * coincident points, latitudes beyond a pole and the straight-line distance with heights.
 */
#include "utils/cogo/Ellipsoid.h"
#include "utils/cogo/Tasks.h"
#include "utils/cogo/WGS84.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <limits>

namespace {

using Wgs84 = utils::cogo::Ellipsoid<utils::cogo::WGS84>;
using utils::cogo::Tasks;

// One inverse problem as GeodSolve reads it; the doubles are parsed from the
// very same text.
struct Case
{
    // Both the input line for GeodSolve and the key into m_reference, so it must not be
    // reformatted after makeCase built it.
    QByteArray line;
    double lat1;
    double lon1;
    double lat2;
    double lon2;
};

// What GeodSolve answered: -f gives lat1 lon1 azi1 lat2 lon2 azi2 s12 a12
// m12 M12 M21 S12.
struct Reference
{
    // Azimuths and the arc length a12 are in degrees, s12 and m12 in metres, S12 in square metres;
    // M12 and M21 are plain ratios.
    double azi1;
    double azi2;
    double s12;
    double a12;
    double m12;
    double M12;
    double M21;
    double S12;
};

// Fixed notation with 15 decimals, so that tiny offsets such as 1e-8 degrees survive in the text
// and no exponent appears.
QByteArray text(double deg)
{
    return QByteArray::number(deg, 'f', 15);
}

// The doubles are read back from the text instead of being copied from the arguments: rounding to
// 15 decimals can change the last bits, and both solvers have to start from the same numbers.
Case makeCase(double lat1, double lon1, double lat2, double lon2)
{
    Case c;
    c.line = text(lat1) + ' ' + text(lon1) + ' ' + text(lat2) + ' ' + text(lon2);
    auto const parts = c.line.split(' ');
    c.lat1 = parts[0].toDouble();
    c.lon1 = parts[1].toDouble();
    c.lat2 = parts[2].toDouble();
    c.lon2 = parts[3].toDouble();
    return c;
}

// Difference of two angles in degrees, taken the short way round. For 179.9999 and -179.9999 the
// plain difference is 359.9998; the remainder by 360 is -0.0002, so the error is 0.0002.
double angleError(double a, double b)
{
    return std::fabs(std::remainder(a - b, 360.0));
}

// The cases of every kind, drawn from a fixed seed so that a failure repeats.
QMap<QString, QList<Case>> generateCases()
{
    // All kinds draw from this one generator, so adding or reordering draws changes every case
    // that comes after them.
    QRandomGenerator rnd(20130101);
    auto uni = [&rnd](double lo, double hi) { return lo + (hi - lo) * rnd.generateDouble(); };
    // Uniform over the sphere rather than over latitude.
    auto lat = [&]() { return std::asin(uni(-1, 1)) * 180.0 / M_PI; };
    auto lon = [&]() { return uni(-180, 180); };
    auto sign = [&]() { return rnd.bounded(2) ? 1.0 : -1.0; };

    QMap<QString, QList<Case>> cases;
    for (int i = 0; i < 700; ++i)
        cases["random"] << makeCase(lat(), lon(), lat(), lon());
    for (int i = 0; i < 250; ++i) {
        // Lines from a few millimetres to some hundred kilometres.
        double const la = lat();
        double const lo = lon();
        double const d = std::pow(10.0, uni(-8, 0));
        // The clamp is needed because a latitude beyond a pole makes the solver return NaN. The
        // longitude may run past 180 by up to one degree, which is valid input.
        cases["short"] << makeCase(la, lo, std::clamp(la + d * uni(-1, 1), -90.0, 90.0),
                                   lo + d * uni(-1, 1));
    }
    for (int i = 0; i < 200; ++i) {
        // Both on one meridian, or on a meridian and its opposite (over a pole).
        double const lo = lon();
        double const lo2 = rnd.bounded(2) ? lo : lo + 180.0;
        cases["meridian"] << makeCase(lat(), lo, lat(), lo2);
    }
    for (int i = 0; i < 200; ++i) {
        // A quarter of the cases have both ends at a pole, the same or the opposite one; the
        // others have one end there, first or second with equal chance.
        double const pole = 90.0 * sign();
        if (rnd.bounded(4) == 0)
            cases["pole"] << makeCase(pole, lon(), sign() * 90.0, lon());
        else if (rnd.bounded(2))
            cases["pole"] << makeCase(pole, lon(), lat(), lon());
        else
            cases["pole"] << makeCase(lat(), lon(), pole, lon());
    }
    for (int i = 0; i < 200; ++i) {
        // Near and far along the equator, across the limit (1 - f) * 180.
        double const lo = lon();
        // With the flattening of WGS84 the limit lies near 179.396 degrees, so the narrow range
        // 178.5 to 180 puts cases on both sides of it. Up to the limit the shortest line follows
        // the equator, beyond it the line leaves the equator.
        double const dlon = rnd.bounded(3) == 0 ? uni(178.5, 180.0) : uni(-180, 180);
        cases["equator"] << makeCase(0, lo, 0, lo + dlon);
    }
    for (int i = 0; i < 150; ++i) {
        // The first ten latitudes are fixed steps of 18 degrees from -90 to 72, which brings in a
        // pole (i = 0) and the equator (i = 5); random draws would hardly hit either exactly.
        double const la = i < 10 ? (i - 5) * 18.0 : lat();
        double const lo = lon();
        cases["coincident"] << makeCase(la, lo, la, lo);
    }
    // The two polar pairs differ by 180 degrees in longitude and are still one point, so their
    // distance has to be zero as well.
    cases["coincident"] << makeCase(0, 0, 0, 0) << makeCase(-0.0, 0, -0.0, 0)
                        << makeCase(90, 0, 90, 180) << makeCase(-90, 10, -90, -170);
    cases["antipodal"] << makeCase(0, 0, 0.5, 179.5) << makeCase(0, 0, 0, 179.5)
                       << makeCase(0, 0, 0, 180) << makeCase(30, 0, -30, 180)
                       << makeCase(30, 0, -30.0001, 179.9999);
    for (int i = 0; i < 300; ++i) {
        // Points close to each other's antipode, in the astroid region and
        // around the cut along the equator.
        double const la = rnd.bounded(3) == 0 ? uni(-1, 1) : lat();
        double const lo = lon();
        double const dlat = std::pow(10.0, uni(-6, 0)) * uni(-1, 1);
        // Always positive, from 1e-6 to about 2 degrees, so the longitude difference stays just
        // short of 180 degrees.
        double const dlon = std::pow(10.0, uni(-6, 0.3));
        cases["antipodal"] << makeCase(la, lo, std::clamp(-la + dlat, -90.0, 90.0),
                                       lo + 180.0 - dlon);
    }
    for (int i = 0; i < 250; ++i) {
        // The second longitude one turn off; GeodSolve takes [-540, 540].
        double const lo1 = lon();
        double lo2 = lon();
        // Adds or takes off one turn, away from the usual range: -30 becomes 330 and 30 becomes
        // -330. The result stays within -360 to 360.
        lo2 += lo2 < 0 ? 360.0 : -360.0;
        cases["lon360"] << makeCase(lat(), lo1, lat(), lo2);
    }
    return cases;
}

} // namespace

class TestGeodesic : public QObject
{
    Q_OBJECT

private slots:
    // Qt runs this once before the other tests and skips them all if it fails, so without
    // GeodSolve even the tests that do not use the reference are not run.
    void initTestCase()
    {
        m_geodSolve = QStandardPaths::findExecutable("GeodSolve");
        QVERIFY2(!m_geodSolve.isEmpty(), "GeodSolve (geographiclib-tools) is needed as the reference");
        m_cases = generateCases();
        QList<Case> all;
        for (auto const& list : std::as_const(m_cases))
            all += list;
        // Guards against a generator that silently lost cases; the loops above give 2259.
        QVERIFY(all.size() >= 2000);

        // The whole input goes through a single process, one problem per line, as starting
        // GeodSolve for each case would be slow. The answers come back in the order of this list.
        QByteArray input;
        for (auto const& c : all)
            input += c.line + '\n';
        QProcess solve;
        // -i selects the inverse problem, -f the full set of twelve fields, and -p 9 prints
        // lengths to 1e-9 m, well below the tolerances of the tests.
        solve.start(m_geodSolve, {"-i", "-f", "-p", "9"});
        QVERIFY(solve.waitForStarted());
        solve.write(input);
        // GeodSolve reads until the end of its input; without closing the channel it would keep
        // waiting and waitForFinished would time out.
        solve.closeWriteChannel();
        QVERIFY(solve.waitForFinished(60000));
        QCOMPARE(solve.exitStatus(), QProcess::NormalExit);
        // Trimming drops the last line end, which would otherwise give one empty line too many and
        // break the count check below.
        auto const lines = solve.readAllStandardOutput().trimmed().split('\n');
        QCOMPARE(lines.size(), all.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Fields 0, 1, 3 and 4 repeat the two points and are not stored. The count is checked
            // first because the fields are then read by fixed index.
            auto const f = lines[i].simplified().split(' ');
            QVERIFY2(f.size() == 12, lines[i].constData());
            m_reference.insert(all[i].line, Reference{f[2].toDouble(), f[5].toDouble(),
                                                      f[6].toDouble(), f[7].toDouble(),
                                                      f[8].toDouble(), f[9].toDouble(),
                                                      f[10].toDouble(), f[11].toDouble()});
        }
    }

    // One row per kind. The row carries just the name, and the test fetches the cases from
    // m_cases, which initTestCase must have filled before.
    void inverseAgreesWithGeodSolve_data()
    {
        QTest::addColumn<QString>("kind");
        for (auto it = m_cases.cbegin(); it != m_cases.cend(); ++it)
            QTest::newRow(qPrintable(it.key())) << it.key();
    }

    // Distance and forward azimuth of inverse2d, the back azimuth of the
    // general solution, within 1e-6 m and 1e-9 degrees.
    void inverseAgreesWithGeodSolve()
    {
        QFETCH(QString, kind);
        Wgs84 const el;
        int failures = 0;
        for (auto const& c : m_cases.value(kind)) {
            auto const ref = m_reference.value(c.line);
            auto const [s12, azi1] = Tasks::inverse2d(el, c.lat1, c.lon1, c.lat2, c.lon2);
            double salp2 = 0;
            double calp2 = 0;
            // Null pointers stand for results that are not wanted here. The back azimuth comes as
            // sine and cosine and is turned into degrees below.
            Tasks::geninverse_int(el, c.lat1, c.lon1, c.lat2, c.lon2, nullptr, nullptr, nullptr,
                                  &salp2, &calp2, nullptr, nullptr, nullptr, nullptr);
            double const azi2 = utils::cogo::Angle::atan2d(salp2, calp2);
            // Written as a chain of "within tolerance" so that a NaN result counts as a failure:
            // each comparison with NaN is false.
            bool const ok = std::fabs(s12 - ref.s12) <= 1e-6 && angleError(azi1, ref.azi1) <= 1e-9
                && angleError(azi2, ref.azi2) <= 1e-9;
            // Failures are counted over the whole kind and only the first ten are printed; the
            // single QCOMPARE after the loop decides, so one bad case does not hide the others.
            if (!ok && ++failures <= 10)
                qWarning("%s: s12 %.9f/%.9f azi1 %.14f/%.14f azi2 %.14f/%.14f", c.line.constData(),
                         s12, ref.s12, azi1, ref.azi1, azi2, ref.azi2);
        }
        QCOMPARE(failures, 0);
    }

    void generalSolutionAgreesWithGeodSolve_data() { inverseAgreesWithGeodSolve_data(); }

    // The further results of the general solution: arc length, reduced
    // length, geodesic scales and area.
    void generalSolutionAgreesWithGeodSolve()
    {
        QFETCH(QString, kind);
        Wgs84 const el;
        int failures = 0;
        for (auto const& c : m_cases.value(kind)) {
            auto const ref = m_reference.value(c.line);
            double s12 = 0, m12 = 0, M12 = 0, M21 = 0, S12 = 0;
            // The arc length is the return value; the other results are written through the
            // pointers.
            double const a12 = Tasks::geninverse_int(el, c.lat1, c.lon1, c.lat2, c.lon2, &s12,
                                                     nullptr, nullptr, nullptr, nullptr, &m12,
                                                     &M12, &M21, &S12);
            // The area tolerance is 0.1 square metres up to 1e11 and relative above that: for an
            // area of 2e14 it is 200 square metres.
            bool const ok = std::fabs(a12 - ref.a12) <= 1e-9 && std::fabs(s12 - ref.s12) <= 1e-6
                && std::fabs(m12 - ref.m12) <= 1e-6 && std::fabs(M12 - ref.M12) <= 1e-12
                && std::fabs(M21 - ref.M21) <= 1e-12
                && std::fabs(S12 - ref.S12) <= std::max(0.1, 1e-12 * std::fabs(ref.S12));
            if (!ok && ++failures <= 10)
                qWarning("%s: a12 %.14f/%.14f m12 %.9f/%.9f M12 %.16f/%.16f M21 %.16f/%.16f "
                         "S12 %.2f/%.2f",
                         c.line.constData(), a12, ref.a12, m12, ref.m12, M12, ref.M12, M21,
                         ref.M21, S12, ref.S12);
        }
        QCOMPARE(failures, 0);
    }

    // The check figure published with the method.
    void publishedCheckFigure()
    {
        // Compares with fixed numbers, so an error shared by the solver and the local GeodSolve
        // would still show here.
        Wgs84 const el;
        auto const [s12, azi1] = Tasks::inverse2d(el, 40.64, -73.78, 1.36, 103.99);
        QVERIFY(std::fabs(s12 - 15347512.940513) < 1e-6);
        QVERIFY(std::fabs(azi1 - 3.30577347802) < 1e-10);
    }

    void ellipsoidConstants()
    {
        Wgs84 const el;
        // Relative tolerance of 1e-15, only a few units in the last place of a double; it suits
        // values as different in size as n and a2.
        auto near = [](double a, double b) { return std::fabs(a - b) <= 1e-15 * std::fabs(b); };
        QVERIFY(near(el.a(), 6378137.0));
        QVERIFY(near(el.f(), 0.003352810664747481));
        QVERIFY(near(el.f1(), 1 - 0.003352810664747481));
        QVERIFY(near(el.b(), 6356752.314245179));
        QVERIFY(near(el.e2(), 0.006694379990141317));
        QVERIFY(near(el.ep2(), 0.006739496742276435));
        QVERIFY(near(el.n(), 0.001679220386383705));
        QVERIFY(near(el.e(), std::sqrt(0.006694379990141317)));
        QVERIFY(near(el.a2(), 6378137.0 * 6378137.0));
        QVERIFY(near(el.b2(), 6356752.314245179 * 6356752.314245179));
        // The authalic radius of WGS84 is 6371007.181 m.
        QVERIFY(std::fabs(std::sqrt(el.c2()) - 6371007.181) < 1e-3);
        // The middle factor is min(1, (1 - f) / 2).
        QVERIFY(std::fabs(el.etol2() - 5.1555e-8) < 0.0001e-8);
        QCOMPARE(el.A3x().size(), std::size_t(6));
        QCOMPARE(el.A3x().back(), 1.0);
        QCOMPARE(el.C3x().size(), std::size_t(5));
        QCOMPARE(el.C4x().size(), std::size_t(6));
        // The coefficient tables are triangular: row l is one entry shorter than the row before, 5
        // to 1 for C3x (15 in all) and 6 to 1 for C4x (21 in all).
        for (std::size_t l = 0; l < 5; ++l)
            QCOMPARE(el.C3x()[l].size(), 5 - l);
        for (std::size_t l = 0; l < 6; ++l)
            QCOMPARE(el.C4x()[l].size(), 6 - l);
        // The value is the square root of the smallest normal double, about 2.225e-308. The
        // tolerance has to be this small, as any ordinary one would accept zero too.
        QVERIFY(std::fabs(utils::cogo::Constants::tiny() - 1.4916681462400413e-154) < 1e-168);
        QCOMPARE(utils::cogo::Constants::maxit2, 83u);
    }

    // A line of length zero has no direction of its own, so these rows fix the convention: 180 for
    // latitudes from +0.0 north, 0 for -0.0 and south. The sign of zero therefore matters.
    void coincidentPointsAzimuth_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("azimuth");
        QTest::newRow("equator") << 0.0 << 180.0;
        QTest::newRow("minus zero") << -0.0 << 0.0;
        QTest::newRow("north") << 45.0 << 180.0;
        QTest::newRow("south") << -45.0 << 0.0;
    }

    void coincidentPointsAzimuth()
    {
        QFETCH(double, lat);
        QFETCH(double, azimuth);
        Wgs84 const el;
        auto const [s12, azi1] = Tasks::inverse2d(el, lat, 12.5, lat, 12.5);
        // QCOMPARE on doubles is relative, so an expected zero allows no deviation at all.
        QCOMPARE(s12, 0.0);
        QCOMPARE(azi1, azimuth);
    }

    // The bad latitude is tried once in each position. Distance and azimuth must both turn into
    // NaN, whereas inverse3d clamps such latitudes.
    void latitudeBeyondPoleGivesNaN_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lat2");
        QTest::newRow("first north") << 90.5 << 10.0;
        QTest::newRow("second south") << 10.0 << -91.0;
    }

    void latitudeBeyondPoleGivesNaN()
    {
        QFETCH(double, lat1);
        QFETCH(double, lat2);
        Wgs84 const el;
        auto const [s12, azi1] = Tasks::inverse2d(el, lat1, 0, lat2, 20);
        QVERIFY(std::isnan(s12));
        QVERIFY(std::isnan(azi1));
    }

    // Expected distances follow from the half axes: two equator points 90 degrees apart give the
    // chord a * sqrt(2), and pole to pole gives 2 * b plus both heights of 10. Longitudes wrap:
    // 190 is -170, and 725 less two turns is 5. Latitudes clamp: 95 counts as 90, so that row
    // expects 0.
    void inverse3d_data()
    {
        Wgs84 const el;
        double const a = el.a();
        double const b = el.b();
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("h1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<double>("h2");
        QTest::addColumn<double>("distance");
        QTest::newRow("identical") << 55.75 << 37.62 << 150.0 << 55.75 << 37.62 << 150.0 << 0.0;
        QTest::newRow("height only") << 55.75 << 37.62 << 150.0 << 55.75 << 37.62 << 162.25 << 12.25;
        QTest::newRow("height at pole") << -90.0 << 0.0 << -20.0 << -90.0 << 0.0 << 80.0 << 100.0;
        QTest::newRow("quarter of equator") << 0.0 << 0.0 << 0.0 << 0.0 << 90.0 << 0.0 << a * std::sqrt(2.0);
        QTest::newRow("half of equator") << 0.0 << 0.0 << 0.0 << 0.0 << 180.0 << 0.0 << 2 * a;
        QTest::newRow("equator to pole") << 0.0 << 0.0 << 0.0 << 90.0 << 0.0 << 0.0 << std::hypot(a, b);
        QTest::newRow("pole to pole") << 90.0 << 0.0 << 10.0 << -90.0 << 0.0 << 10.0 << 2 * b + 20;
        QTest::newRow("latitude clamped") << 95.0 << 0.0 << 0.0 << 90.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("latitude clamped south") << -120.0 << 30.0 << 5.0 << -90.0 << 30.0 << 0.0 << 5.0;
        QTest::newRow("longitude beyond 180") << 10.0 << 190.0 << 0.0 << 10.0 << -170.0 << 0.0 << 0.0;
        QTest::newRow("longitude turns") << -33.0 << 725.0 << 3.0 << -33.0 << 5.0 << 0.0 << 3.0;
    }

    void inverse3d()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, h1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(double, h2);
        QFETCH(double, distance);
        Wgs84 const el;
        double const d = Tasks::inverse3d(el, lat1, lon1, h1, lat2, lon2, h2);
        // An absolute tolerance is used because several rows expect 0, where QCOMPARE would reject
        // the rounding left by sines and cosines.
        QVERIFY2(std::fabs(d - distance) < 1e-6, qPrintable(QString::number(d, 'f', 9)));
        QCOMPARE(Tasks::inverse3d(el, lat2, lon2, h2, lat1, lon1, h1), d);
    }

    // A short chord barely differs from the geodesic between the same points.
    void inverse3dMatchesGeodesicOnShortLines()
    {
        // The line is about 134 m long. Arc and chord differ by roughly s^3 / (24 R^2), here some
        // 2.5e-9 m, far below the 1e-6 m allowed.
        Wgs84 const el;
        double const s = Tasks::inverse2d(el, 48.0, 11.0, 48.001, 11.001).first;
        double const d = Tasks::inverse3d(el, 48.0, 11.0, 0, 48.001, 11.001, 0);
        QVERIFY(s > 100 && s < 200);
        QVERIFY(std::fabs(s - d) < 1e-6);
    }

private:
    QString m_geodSolve;
    // Filled once by initTestCase and only read afterwards; the kind is the key.
    QMap<QString, QList<Case>> m_cases;
    QHash<QByteArray, Reference> m_reference;
};

// A main function without a GUI, so the test runs without a display.
QTEST_GUILESS_MAIN(TestGeodesic)
#include "tst_geodesic.moc"
