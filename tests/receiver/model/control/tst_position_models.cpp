/*
 * Checks the receiver's position model by placing it between stored settings and a position
 * control, mostly fakes that record what reaches them. Values travel both ways: construction
 * pushes the stored coordinates into the control, edits pass through Geo and Direction to the
 * control and the store, and a fix reported by the control updates the store and signals the
 * change. A refused edit must leave both sides as they were. The last test uses the real control
 * on a recording hub and follows the request and its reply as text.
 */
#include "Fakes.h"

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Position.h"
#include "receiver/model/control/Position.h"
#include "support/RecordingHub.h"
#include "receiver/model/control/position/Direction.h"
#include "receiver/model/control/position/Geo.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace model = receiver::model::control;

namespace {

// The stored settings, a position control over real coordinates and the
// model over both.
struct Fixture
{
    // Both are declared before the model, which works on them by reference. Members are destroyed
    // in reverse order, so the model goes first.
    test::StoredPosition stored;
    test::Position data;
    std::unique_ptr<model::Position> position;

    // The stored values are filled in before the model is made, because the model reads them while
    // it is constructed.
    explicit Fixture(double lat = 0.0, double lon = 0.0, double alt = 0.0)
    {
        stored.latitude.stored = lat;
        stored.longitude.stored = lon;
        stored.altitude.stored = alt;
        position = std::make_unique<model::Position>(stored, data);
    }

    model::position::Geo& lat() { return *position->lat(); }
    model::position::Geo& lon() { return *position->lon(); }
};

// Describes the awaited message to the real control: the expected command carries the text GGA,
// and the simulated reply starts with GPGGA.
struct Gga
{
    static constexpr char id[] = "GPGGA";
    static constexpr char name[] = "GGA";
};

} // namespace

class TestPositionModels : public QObject
{
    Q_OBJECT

private slots:
    void storedPositionIsInForceAtOnce();
    void directionTexts();
    void southernHemisphereIsStored();
    void directionOutsideItsTwoChoicesIsIgnored();
    void edits_data();
    void edits();
    void autoPosFillsAndStores();
    void autoPosBeyondTheBoundIsNotStored();
    void autoPosTimeout();
    void altitudeWrite();
    void autoPosThroughTheHub();
};

void TestPositionModels::storedPositionIsInForceAtOnce()
{
    Fixture f(-33.5, 151.25, 42.0);
    QCOMPARE(f.data.latitude.decDeg(), -33.5);
    QCOMPARE(f.data.longitude.decDeg(), 151.25);
    QCOMPARE(f.data.altitude, 42.0);
    QCOMPARE(f.data.observer, f.position.get());
    // 33.5 degrees south splits into 33 degrees and 30 minutes. The sign is held apart as
    // direction index 1, so the degree itself stays positive.
    QCOMPARE(f.lat().property("degree").value<qsizetype>(), qsizetype(33));
    QCOMPARE(f.lat().property("minute").value<qsizetype>(), qsizetype(30));
    QCOMPARE(f.lon().property("minute").value<qsizetype>(), qsizetype(15));
    QCOMPARE(f.lat().direction()->index(), 1);
    QCOMPARE(f.lon().direction()->index(), 0);
    QCOMPARE(f.position->property("alt").toDouble(), 42.0);
    // Nothing was written back while loading.
    QCOMPARE(f.stored.latitude.writes, 0);
    QCOMPARE(f.stored.altitude.writes, 0);
}

void TestPositionModels::directionTexts()
{
    Fixture f;
    model::position::Direction& lat = *f.lat().direction();
    model::position::Direction& lon = *f.lon().direction();
    QCOMPARE(lat.name(), QString("Direction"));
    QCOMPARE(lat.values(), (QStringList{"N", "S"}));
    QCOMPARE(lat.aliases(), (QStringList{"North", "South"}));
    QCOMPARE(lon.values(), (QStringList{"E", "W"}));
    QCOMPARE(lon.aliases(), (QStringList{"East", "West"}));
}

void TestPositionModels::southernHemisphereIsStored()
{
    Fixture f(10.25);
    model::position::Direction& dir = *f.lat().direction();
    QSignalSpy index(&dir, &model::position::Direction::indexChanged);
    QSignalSpy direction(&dir, &model::position::Direction::directionChanged);
    // Choosing S flips only the sign: 10.25 becomes -10.25 in the control and in the store, and
    // going back to N restores it.
    dir.setProperty("index", 1);
    QVERIFY(!f.data.latitude.ne());
    QCOMPARE(f.stored.latitude.stored, -10.25);
    QCOMPARE(index.size(), 1);
    QCOMPARE(direction.size(), 1);
    dir.setProperty("index", 0);
    QCOMPARE(f.stored.latitude.stored, 10.25);
}

void TestPositionModels::directionOutsideItsTwoChoicesIsIgnored()
{
    Fixture f(10.0);
    model::position::Direction& dir = *f.lat().direction();
    QSignalSpy index(&dir, &model::position::Direction::indexChanged);
    // Index 0 and 1 are the two choices. A value on either side of them must cause no signal, no
    // change of sign and no write.
    dir.setProperty("index", 2);
    dir.setProperty("index", -1);
    QCOMPARE(dir.index(), 0);
    QCOMPARE(index.size(), 0);
    QCOMPARE(f.data.latitude.decDeg(), 10.0);
    QCOMPARE(f.stored.latitude.writes, 0);
}

void TestPositionModels::edits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<double>("decDeg");
    QTest::addColumn<QStringList>("signals_");
    // A degree write signals all three parts, even when it is refused, while minute and second
    // writes signal just themselves.
    QStringList const all{"degree", "minute", "second"};
    // Each row starts from -10.5, which is 10 degrees 30 minutes south. Setting the degree to 20
    // keeps the minutes and the direction, which gives -20.5.
    QTest::newRow("degree") << "degree" << 20.0 << true << -20.5 << all;
    QTest::newRow("degree refused") << "degree" << 91.0 << false << -10.5 << all;
    // This is 2^32, which would turn into the valid degree 0 if it were cut to 32 bits, so the
    // range has to be checked on the wide value.
    QTest::newRow("degree beyond int") << "degree" << 4294967296.0 << false << -10.5 << all;
    QTest::newRow("minute") << "minute" << 15.0 << true << -10.25 << QStringList{"minute"};
    QTest::newRow("minute refused") << "minute" << 60.0 << false << -10.5 << QStringList{"minute"};
    // 36 seconds are 36 / 3600 = 0.01 degree, so 10.5 grows to 10.51 and stays south.
    QTest::newRow("second") << "second" << 36.0 << true << -10.51 << QStringList{"second"};
    QTest::newRow("second refused") << "second" << 60.0 << false << -10.5 << QStringList{"second"};
}

void TestPositionModels::edits()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    QFETCH(bool, stored);
    QFETCH(double, decDeg);
    QFETCH(QStringList, signals_);
    Fixture f(-10.5);
    QStringList emitted;
    connect(&f.lat(), &model::position::Geo::degreeChanged, this, [&] { emitted << "degree"; });
    connect(&f.lat(), &model::position::Geo::minuteChanged, this, [&] { emitted << "minute"; });
    connect(&f.lat(), &model::position::Geo::secondChanged, this, [&] { emitted << "second"; });
    QVariant const v = field == "second" ? QVariant(value) : QVariant::fromValue(qsizetype(value));
    // True for refused values too, because setProperty reports that the property exists and takes
    // the type. A refusal shows in the value and the write count instead.
    QVERIFY(f.lat().setProperty(field.toLatin1(), v));
    QCOMPARE(emitted, signals_);
    QVERIFY(std::fabs(f.data.latitude.decDeg() - decDeg) < 1e-9);
    QCOMPARE(f.stored.latitude.writes, stored ? 1 : 0);
    if (stored)
        QVERIFY(std::fabs(f.stored.latitude.stored - decDeg) < 1e-9);
    else
        QCOMPARE(f.stored.latitude.stored, -10.5);
}

void TestPositionModels::autoPosFillsAndStores()
{
    Fixture f(1.0, 2.0, 3.0);
    QSignalSpy alt(f.position.get(), &model::Position::altChanged);
    QSignalSpy degree(&f.lat(), &model::position::Geo::degreeChanged);
    QSignalSpy lonIndex(f.lon().direction(), &model::position::Direction::indexChanged);
    emit f.position->autoPos();
    QCOMPARE(f.data.epochs, 1);

    // One fix updates all three values. Longitude crosses from 2.0 east to 37.5 west, so its
    // direction index goes from 0 to 1 with a single signal.
    f.data.fix(55.75, -37.5, 150.25);
    QCOMPARE(f.stored.latitude.stored, 55.75);
    QCOMPARE(f.stored.longitude.stored, -37.5);
    QCOMPARE(f.stored.altitude.stored, 150.25);
    QCOMPARE(alt.size(), 1);
    QCOMPARE(degree.size(), 1);
    QCOMPARE(lonIndex.size(), 1);
    QCOMPARE(f.lon().direction()->index(), 1);
    QCOMPARE(f.lat().property("degree").value<qsizetype>(), qsizetype(55));
    QCOMPARE(f.position->property("alt").toDouble(), 150.25);
}

void TestPositionModels::autoPosBeyondTheBoundIsNotStored()
{
    Fixture f(1.0, 2.0, 3.0);
    // Latitude 91 lies beyond the bound of 90, so the stored 1.0 stays. Longitude 2.5 from the
    // same fix is still stored, because each coordinate is judged by itself.
    f.data.fix(91.0, 2.5, 4.0);
    QCOMPARE(f.data.latitude.error(), 1);
    QCOMPARE(f.stored.latitude.stored, 1.0);
    QCOMPARE(f.stored.longitude.stored, 2.5);
}

void TestPositionModels::autoPosTimeout()
{
    Fixture f;
    QSignalSpy timeout(f.position.get(), &model::Position::interruptedByTimeout);
    emit f.position->autoPos();
    // The call goes through the observer that the model registered, and the model turns it into
    // its own signal.
    f.data.observer->timeoutOccured();
    QCOMPARE(timeout.size(), 1);
}

void TestPositionModels::altitudeWrite()
{
    Fixture f;
    QSignalSpy alt(f.position.get(), &model::Position::altChanged);
    // A single property write has to reach the store, the control and the listeners.
    f.position->setProperty("alt", 12.5);
    QCOMPARE(f.stored.altitude.stored, 12.5);
    QCOMPARE(f.data.altitude, 12.5);
    QCOMPARE(alt.size(), 1);
}

void TestPositionModels::autoPosThroughTheHub()
{
    support::RecordingHub hub;
    test::StoredPosition stored;
    stored.latitude.stored = 1.0;
    stored.altitude.stored = 2.0;
    receiver::data::control::Position<razero::protocol::command::Format, Gga,
                                     nmea::protocol::parser::message::gpgga::Response> data(hub);
    model::Position position(stored, data);
    // Construction has already handed the stored values to the real control, before any request is
    // made.
    QCOMPARE(data.lat().decDeg(), 1.0);
    QCOMPARE(data.alt(), 2.0);
    QSignalSpy alt(&position, &model::Position::altChanged);

    emit position.autoPos();
    QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
    // Degrees and minutes are run together in the reply: 1230.000,S is 12 degrees 30 minutes
    // south, so -12.5, and 04515.000,E is 45 degrees 15 minutes east, so 45.25. The altitude is
    // 99.5.
    hub.respond("GPGGA,123519,1230.000,S,04515.000,E,1,08,0.9,99.5,M,0.0,M,,", "GPGGA");
    QVERIFY(std::fabs(stored.latitude.stored + 12.5) < 1e-9);
    QVERIFY(std::fabs(stored.longitude.stored - 45.25) < 1e-9);
    QVERIFY(std::fabs(stored.altitude.stored - 99.5) < 1e-9);
    QCOMPARE(position.lat()->direction()->index(), 1);
    QCOMPARE(position.lat()->property("minute").value<qsizetype>(), qsizetype(30));
    QCOMPARE(alt.size(), 1);
}

QTEST_GUILESS_MAIN(TestPositionModels)
#include "tst_position_models.moc"
