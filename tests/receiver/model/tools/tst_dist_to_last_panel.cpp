/*
 * Checks the distance-to-last panel over the real data object, with settings held in memory and a
 * recording hub in place of the device. Building the panel copies the stored point into the data
 * object. From there a test either asks for the current position, which a valid GGA reply writes
 * back to the settings, or starts the measurement, which uses the point the panel holds. Settings
 * must therefore be filled before the panel is built, and replies are given only after the signal
 * that sends the request.
 */
#include "nmea/data/dist_to_last/process/Response.h"
#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/tools/DistToLast.h"
#include "receiver/model/tools/DistToLast.h"
#include "settings/receiver/tools/IDistToLast.h"
#include "support/RecordingHub.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

using Data = receiver::data::tools::DistToLast<razero::protocol::command::Format,
                                               razero::data::meas::current::position::Command,
                                               nmea::protocol::parser::message::gpgga::Response,
                                               nmea::data::dist_to_last::process::Response>;
using Panel = receiver::model::tools::DistToLast;

// A setting kept in memory. Tests read and preset the stored value directly, which bypasses the
// write counter.
template<typename T>
struct Value : settings::ISettingValue<T>
{
    T stored{};
    int writes = 0;
    explicit Value(T v = T{}) : stored(v) {}
    T value() const override { return stored; }
    void setValue(T const& v) override
    {
        stored = v;
        // Counts writes of an unchanged value too, so a needless store is noticed even where the
        // value alone would hide it.
        ++writes;
    }
};

struct StoredPosition : settings::receiver::control::IPosition
{
    // These defaults differ from the coordinates in the replies, so a point that was replaced can
    // be told from one that was kept.
    Value<double> latitude{55.5};
    Value<double> longitude{37.25};
    Value<double> altitude{150.0};
    settings::ISettingValue<double>& lat() override { return latitude; }
    settings::ISettingValue<double>& lon() override { return longitude; }
    settings::ISettingValue<double>& alt() override { return altitude; }
};

struct Settings : settings::receiver::tools::IDistToLast
{
    Value<bool> open{true};
    StoredPosition point;
    settings::ISettingValue<bool>& expanded() override { return open; }
    settings::receiver::control::IPosition& position() override { return point; }
};

// Altitude 100.0 plus separation 20.0 gives a height of 120 m, so using the altitude field alone
// would be noticed. The quality is a parameter because 0 means no fix.
QByteArray gga(QByteArray const& lat, QByteArray const& lon, int quality)
{
    return "GPGGA,101010.00," + lat + ",N," + lon + ",E," + QByteArray::number(quality)
        + ",12,0.8,100.0,M,20.0,M,,";
}

} // namespace

class TestDistToLastPanel : public QObject
{
    Q_OBJECT

private slots:
    void storedPointIsInForce()
    {
        support::RecordingHub hub;
        Data data(hub);
        Settings settings;
        Panel panel(settings, data);
        QVERIFY(panel.expanded());
        // Nothing was emitted yet: the constructor alone has passed the stored point on.
        QCOMPARE(data.position().lat().decDeg(), 55.5);
        QCOMPARE(data.position().lon().decDeg(), 37.25);
        QCOMPARE(data.position().alt(), 150.0);
        // Opening the panel must not cause traffic to the device.
        QVERIFY(hub.sent().isEmpty());
    }

    void autoPosTakesAFix()
    {
        support::RecordingHub hub;
        Data data(hub);
        Settings settings;
        Panel panel(settings, data);
        // Created after the panel, so signals from loading the stored point are not counted.
        QSignalSpy alt(panel.position(), &receiver::model::control::Position::altChanged);
        emit panel.autoPos();
        QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
        hub.respond(gga("4807.038", "01131.000", 4), "GPGGA");
        QCOMPARE(alt.count(), 1);
        // Degrees and minutes are run together in the message: 4807.038 is 48 + 7.038/60 =
        // 48.1173, and 01131.000 is 11 + 31/60 = 11.51667.
        QVERIFY(std::fabs(settings.point.latitude.stored - 48.1173) < 1e-9);
        QVERIFY(std::fabs(settings.point.longitude.stored - 11.516666666666667) < 1e-9);
        // 100.0 above sea level plus the separation of 20.0.
        QCOMPARE(settings.point.altitude.stored, 120.0);
        QVERIFY(hub.errors().isEmpty());
    }

    // A GGA without a fix is refused with an error; nothing is stored.
    void autoPosRefusesNoFix_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("quality 0") << gga("4807.038", "01131.000", 0);
        // Here the coordinate fields are empty as well, so there is nothing to convert; the
        // outcome must be the same single error.
        QTest::newRow("empty coordinates") << QByteArray("GPGGA,101010.00,,,,,0,00,99.9,,,,,,");
    }

    void autoPosRefusesNoFix()
    {
        QFETCH(QByteArray, body);
        support::RecordingHub hub;
        Data data(hub);
        Settings settings;
        Panel panel(settings, data);
        QSignalSpy alt(panel.position(), &receiver::model::control::Position::altChanged);
        // Taken after construction, so any writes made while the panel loads its point do not
        // disturb the comparison below.
        int const writes = settings.point.latitude.writes + settings.point.longitude.writes
            + settings.point.altitude.writes;
        emit panel.autoPos();
        hub.respond(body, "GPGGA");
        QCOMPARE(hub.errors().size(), 1);
        QCOMPARE(alt.count(), 0);
        QCOMPARE(settings.point.latitude.writes + settings.point.longitude.writes
                     + settings.point.altitude.writes,
                 writes);
        QCOMPARE(settings.point.latitude.stored, 55.5);
        // The point in force must stay as well as the stored one, or a later start would measure
        // from a position that was refused.
        QCOMPARE(data.position().lat().decDeg(), 55.5);
        QCOMPARE(data.position().lon().decDeg(), 37.25);
        QCOMPARE(data.position().alt(), 150.0);
    }

    // Start measures from the point the panel holds.
    void startProcessUsesThePoint()
    {
        support::RecordingHub hub;
        Data data(hub);
        Settings settings;
        // Must precede the panel, whose constructor reads the settings.
        settings.point.latitude.stored = 48.0;
        settings.point.longitude.stored = 11.0;
        settings.point.altitude.stored = 100.0;
        Panel panel(settings, data);
        emit panel.update(); // not started: nothing sent
        QVERIFY(hub.sent().isEmpty());
        emit panel.startProcess();
        QVERIFY(panel.process()->active());
        QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
        hub.respond(gga("4800.600", "01100.000", 4), "GPGGA");
        // The reply lies at 48.01 degrees, 0.01 degrees north of the stored point, which is about
        // 1111.8 m.
        QVERIFY(std::fabs(panel.process()->dist2d() - 1111.8) < 1.0);
        QCOMPARE(panel.process()->azimuth(), 180);
        // The reply's height is 120 m against the stored 100 m, so the slope distance is about
        // 1111.98 m, just above the horizontal one.
        QVERIFY(panel.process()->dist3d() > panel.process()->dist2d()); // 20 m higher

        emit panel.stopProcess();
        QVERIFY(!panel.process()->active());
        // Forgets the requests sent so far, so whatever the wait below finds was sent after the
        // stop.
        hub.clear();
        QTest::qWait(1200);
        QVERIFY(hub.sent().isEmpty());
    }

    void timeoutsReachThePanel()
    {
        support::RecordingHub hub;
        Data data(hub);
        Settings settings;
        Panel panel(settings, data);
        QSignalSpy timeout(&panel, &Panel::interruptedByTimeout);
        // Emitted directly on the two child models, with no real timeout: the check is that the
        // panel forwards both through its one signal.
        emit panel.position()->interruptedByTimeout();
        emit panel.process()->interruptedByTimeout();
        QCOMPARE(timeout.count(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDistToLastPanel)
#include "tst_dist_to_last_panel.moc"
