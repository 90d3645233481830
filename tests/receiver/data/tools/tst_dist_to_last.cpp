/*
 * Tests the distance tool in two parts. Process polls the receiver for GGA sentences and compares
 * the latest position with a starting point; the sentences are built by helper functions and enter
 * through the recording hub. StartPoint sits between a position control and its observer: it
 * watches the hub for the GGA that belongs to a requested epoch and passes the control's report on
 * only if that sentence carries a fix, otherwise the old coordinates come back. The position
 * control is a fake, so the test decides whether the sentence or the report arrives first.
 */
#include "nmea/data/dist_to_last/process/Response.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/IPosition.h"
#include "receiver/data/control/IReadOnlyObserver.h"
#include "receiver/data/control/position/Lat.h"
#include "receiver/data/control/position/Lon.h"
#include "receiver/data/tools/dist_to_last/Process.h"
#include "receiver/data/tools/dist_to_last/StartPoint.h"
#include "support/RecordingHub.h"
#include "utils/cogo/Tasks.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

namespace dtl = receiver::data::tools::dist_to_last;

namespace {

using Process = dtl::Process<razero::protocol::command::Format,
                             razero::data::meas::current::position::Command,
                             nmea::data::dist_to_last::process::Response>;

// "ddmm.mmmmmmm" or "dddmm.mmmmmmm" and the hemisphere of a coordinate.
QByteArray nmeaCoord(double value, int degreeDigits)
{
    // The sign is dropped here, since the caller writes the hemisphere letter. 37.62 with three
    // degree digits gives d = 37 and m = 37.2, so "03737.2000000"; minutes below ten get a leading
    // zero to keep the width.
    double const a = std::fabs(value);
    int const d = int(a);
    double const m = (a - d) * 60;
    return QByteArray::number(d).rightJustified(degreeDigits, '0')
        + QByteArray::number(m, 'f', 7).rightJustified(10, '0');
}

// A GGA body at a position, height = altitude with a zero geoid separation.
QByteArray gga(double lat, double lon, double height, int quality = 4)
{
    // The body has neither the leading $ nor a checksum, as the tests hand bare bodies to the hub.
    // The quality follows the longitude's hemisphere: 0 means no fix, 1 standalone, 4 fixed and 5
    // float.
    return "GPGGA,101010.00," + nmeaCoord(lat, 2) + (lat < 0 ? ",S," : ",N,") + nmeaCoord(lon, 3)
        + (lon < 0 ? ",W," : ",E,") + QByteArray::number(quality) + ",12,0.8,"
        + QByteArray::number(height, 'f', 4) + ",M,0.0,M,,";
}

struct Observer : receiver::data::control::IReadOnlyObserver
{
    int updates = 0;
    void dataUpdated() override { ++updates; }
    void errorOccured() override {}
};

// A position control as the tool's starting point sees it: the test plays
// the receiver's answer and the control's report.
struct FakePosition : receiver::data::control::IPosition
{
    // Not owned, and set by attachObserver. take() uses it unchecked, so an observer must be
    // attached first.
    receiver::data::control::IPositionObserver* observer = nullptr;
    receiver::data::control::position::Lat latitude;
    receiver::data::control::position::Lon longitude;
    double altitude = 0;
    int requests = 0;

    void attachObserver(receiver::data::control::IPositionObserver* o) override { observer = o; }
    void requestEpoch() override { ++requests; }
    receiver::data::control::position::IGeo& lat() override { return latitude; }
    receiver::data::control::position::IGeo& lon() override { return longitude; }
    double alt() const override { return altitude; }
    void setAlt(double value) override { altitude = value; }

    // What the control does with a parsed answer.
    void take(double la, double lo, double h)
    {
        latitude.update(la);
        longitude.update(lo);
        altitude = h;
        observer->dataUpdated();
    }
};

struct PositionObserver : receiver::data::control::IPositionObserver
{
    int updates = 0;
    int timeouts = 0;
    void dataUpdated() override { ++updates; }
    void timeoutOccured() override { ++timeouts; }
};

} // namespace

class TestDistToLast : public QObject
{
    Q_OBJECT

private slots:
    void requestsEverySecondUntilDisconnected()
    {
        support::RecordingHub hub;
        Process process(hub);
        QElapsedTimer clock;
        clock.start();
        process.msg().start();
        QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
        // Answered: the next request goes a period later.
        hub.respond("GPGGA,", "GPGGA");
        QVERIFY(hub.waitSent(2, 2500));
        // The answer came at once, so this gap is the period itself. 900 ms instead of a full
        // second leaves room for a timer that fires a little early.
        QVERIFY(clock.elapsed() >= 900);
        hub.disconnectDevice();
        int const sent = int(hub.sent().size());
        // 1300 ms is longer than the one-second period, so a request timer still running after the
        // disconnect would send at least once more.
        QTest::qWait(1300);
        QCOMPARE(int(hub.sent().size()), sent);
    }

    void params_data()
    {
        QTest::addColumn<double>("lat");
        QTest::addColumn<double>("lon");
        QTest::addColumn<double>("alt");
        QTest::addColumn<double>("startLat");
        QTest::addColumn<double>("startLon");
        QTest::addColumn<double>("startAlt");
        QTest::addColumn<double>("dist2d");
        QTest::addColumn<double>("dist3d");
        QTest::addColumn<double>("azimuth");
        // Two equal points have no direction, so these rows pin what the calculation yields: 180
        // on the equator and north of it, 0 south of it.
        QTest::newRow("same point north") << 55.75 << 37.62 << 150.0 << 55.75 << 37.62 << 150.0 << 0.0 << 0.0 << 180.0;
        QTest::newRow("same point equator") << 0.0 << 37.62 << 0.0 << 0.0 << 37.62 << 0.0 << 0.0 << 0.0 << 180.0;
        QTest::newRow("same point south") << -33.9 << 18.4 << 10.0 << -33.9 << 18.4 << 10.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("height only") << 55.75 << 37.62 << 150.0 << 55.75 << 37.62 << 162.5 << 0.0 << 12.5 << 180.0;
        // The azimuth is taken from the latest position towards the starting point: a start
        // further north gives 0, one further south 180.
        QTest::newRow("start due north") << 55.75 << 37.62 << 0.0 << 55.76 << 37.62 << 0.0 << -1.0 << -1.0 << 0.0;
        QTest::newRow("start due south") << 55.75 << 37.62 << 0.0 << 55.74 << 37.62 << 0.0 << -1.0 << -1.0 << 180.0;
    }

    // The latest position against the starting point; -1: the distance of
    // the geodesic module itself.
    void params()
    {
        QFETCH(double, lat);
        QFETCH(double, lon);
        QFETCH(double, alt);
        QFETCH(double, startLat);
        QFETCH(double, startLon);
        QFETCH(double, startAlt);
        QFETCH(double, dist2d);
        QFETCH(double, dist3d);
        QFETCH(double, azimuth);
        support::RecordingHub hub;
        Process process(hub);
        process.msg().start();
        hub.respond(gga(lat, lon, alt), "GPGGA");
        process.setInitCoord(startLat, startLon, startAlt);
        auto const p = process.params();
        Process::Ellipsoid const el;
        if (dist2d < 0)
            dist2d = utils::cogo::Tasks::inverse2d(el, lat, lon, startLat, startLon).first;
        if (dist3d < 0)
            dist3d = utils::cogo::Tasks::inverse3d(el, lat, lon, alt, startLat, startLon, startAlt);
        // The minutes of all rows fit in seven decimals, such as 37.2 for 37.62, so writing and
        // parsing the sentence costs no precision that these narrow limits would notice.
        QVERIFY2(std::fabs(p.dist2d - dist2d) < 1e-6, qPrintable(QString::number(p.dist2d, 'f', 9)));
        QVERIFY2(std::fabs(p.dist3d - dist3d) < 1e-6, qPrintable(QString::number(p.dist3d, 'f', 9)));
        QVERIFY2(std::fabs(p.azimuth - azimuth) < 1e-9, qPrintable(QString::number(p.azimuth, 'f', 12)));
        QVERIFY(p.dist2d < 1200); // the coordinates went through the sentence intact
    }

    void startPointChangeTakesEffectNextAndEllipsoidIsKept()
    {
        support::RecordingHub hub;
        Process process(hub);
        Observer observer;
        process.msg().attachObserver(&observer);
        // There is no ellipsoid before the start. The pointer taken further down must then stay
        // the same when the starting point moves, so that whoever holds it is not left with a
        // stale one.
        QCOMPARE(process.ellipsoid(), nullptr);
        process.msg().start();
        hub.respond(gga(10, 20, 0, 1), "GPGGA");
        QCOMPARE(observer.updates, 1);
        QCOMPARE(process.solution(), QString("Standalone"));
        process.setInitCoord(10, 20, 0);
        QCOMPARE(process.params().dist2d, 0.0);
        auto const* ellipsoid = process.ellipsoid();
        QVERIFY(ellipsoid != nullptr);

        process.setInitCoord(10.01, 20, 0); // while running
        QCOMPARE(hub.sent().size(), 1);     // nothing sent
        QCOMPARE(observer.updates, 1);      // nothing notified
        // 0.01 degree of latitude near 10 degrees north is about 1106 m. The new start counts from
        // the next params() call, with no new sentence needed.
        double const d = process.params().dist2d;
        QVERIFY(d > 1100 && d < 1110);
        QCOMPARE(process.ellipsoid(), ellipsoid);

        hub.respond(gga(10, 20, 0, 5), "GPGGA");
        QCOMPARE(process.solution(), QString("Float"));
        process.msg().clear();
        QCOMPARE(process.solution(), QString("No solution"));
    }

    // AutoPos from the receiver: only a fix becomes the starting point.
    void startPointNeedsAFix_data()
    {
        QTest::addColumn<QByteArray>("body");
        // Sentence and report can arrive in either order, so the verdict may come before or after
        // the control has changed.
        QTest::addColumn<bool>("reportFirst");
        QTest::addColumn<bool>("taken");
        QTest::newRow("fix") << gga(10, 20, 30, 4) << false << true;
        QTest::newRow("fix, reported first") << gga(10, 20, 30, 4) << true << true;
        QTest::newRow("standalone") << gga(10, 20, 30, 1) << false << true;
        QTest::newRow("quality 0") << gga(10, 20, 30, 0) << false << false;
        QTest::newRow("quality 0, reported first") << gga(10, 20, 30, 0) << true << false;
        QTest::newRow("empty coordinates")
            << QByteArray("GPGGA,101010.00,,,,,0,00,99.9,,,,,,") << false << false;
        // A quality of 1 is not enough: without coordinates the control would report 0, 0 as the
        // position.
        QTest::newRow("empty coordinates with a quality")
            << QByteArray("GPGGA,101010.00,,,,,1,00,99.9,,,,,,") << false << false;
    }

    void startPointNeedsAFix()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, reportFirst);
        QFETCH(bool, taken);
        support::RecordingHub hub;
        FakePosition control;
        dtl::StartPoint point(hub, control, "GPGGA");
        QCOMPARE(control.observer, &point);
        PositionObserver observer;
        point.attachObserver(&observer);
        // The old starting point. It must survive a refused answer, although the control itself
        // accepts the new values in take().
        control.latitude.update(55.5);
        control.longitude.update(37.25);
        control.altitude = 150;

        point.requestEpoch();
        QCOMPARE(control.requests, 1);
        // The sentence name is passed separately, and it is that name that counts: the body here
        // begins with GPGGA and is still ignored.
        hub.respond("GPGGA,other", "GPGSA"); // another answer changes nothing
        // Five commas in a row mean that latitude, longitude and both hemisphere letters are
        // empty. The control is then played as reporting 0, 0.
        bool const noFix = body.contains(",,,,,");
        if (reportFirst)
            control.take(noFix ? 0 : 10, noFix ? 0 : 20, 30);
        hub.respond(body, "GPGGA");
        if (!reportFirst)
            control.take(noFix ? 0 : 10, noFix ? 0 : 20, 30);

        if (taken) {
            QCOMPARE(observer.updates, 1);
            QCOMPARE(point.lat().decDeg(), 10.0);
            QCOMPARE(point.alt(), 30.0);
            QVERIFY(hub.errors().isEmpty());
        } else {
            // Refused: no update gets through, one error is raised and the control is back at the
            // old values. Degrees and minutes are checked too, as 55.5 must again read as 55 and
            // 30.
            QCOMPARE(observer.updates, 0);
            QCOMPARE(point.lat().decDeg(), 55.5);
            QCOMPARE(point.lon().decDeg(), 37.25);
            QCOMPARE(point.alt(), 150.0);
            QCOMPARE(point.lat().deg(), 55);
            QCOMPARE(point.lat().min(), 30);
            QCOMPARE(hub.errors().size(), 1);
        }
        // One request, one answer: a later GGA is not judged again.
        hub.respond(gga(1, 2, 3, 0), "GPGGA");
        QCOMPARE(hub.errors().size(), taken ? 0 : 1);
    }

    // A timeout from the control reaches the observer and also ends the wait for the sentence.
    // Without that, the late quality 0 below would raise an error for a request already given up.
    void startPointForwardsTimeout()
    {
        support::RecordingHub hub;
        FakePosition control;
        dtl::StartPoint point(hub, control, "GPGGA");
        PositionObserver observer;
        point.attachObserver(&observer);
        point.requestEpoch();
        control.observer->timeoutOccured();
        QCOMPARE(observer.timeouts, 1);
        hub.respond(gga(1, 2, 3, 0), "GPGGA"); // late answer: no longer listened to
        QVERIFY(hub.errors().isEmpty());
        point.setAlt(12);
        QCOMPARE(control.altitude, 12.0);
    }
};

QTEST_GUILESS_MAIN(TestDistToLast)
#include "tst_dist_to_last.moc"
