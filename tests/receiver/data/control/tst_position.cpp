#include "HubProbe.h"
#include "Recorders.h"

#include "nmea/protocol/parser/message/gpgga/Response.h"
#include "razero/protocol/command/Format.h"
#include "receiver/data/control/Position.h"
#include "support/RecordingHub.h"

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

using Format = razero::protocol::command::Format;

namespace {

struct Gga
{
    // Compared with the sentence id that comes with a reply, whereas name below goes into the
    // outgoing command, as in "$GET,MSG,GGA".
    static constexpr char id[] = "GPGGA";
    static constexpr char name[] = "GGA";
};

// Stands in for the GGA sentence parser: the body is "lat;lon;height".
class GgaStandIn : public receiver::data::control::message::IResponse
{
public:
    void init() override {}
    void idle() override {}
    void clear() override {}
    void parse(QByteArray const& body) override
    {
        QList<QByteArray> const f = body.split(';');
        m_lat = f.value(0).toDouble();
        m_lon = f.value(1).toDouble();
        m_height = f.value(2).toDouble();
    }
    double latitude() const { return m_lat; }
    double longitude() const { return m_lon; }
    double altitude() const { return m_height; }

private:
    double m_lat = 0.0;
    double m_lon = 0.0;
    double m_height = 0.0;
};

using Position = receiver::data::control::Position<Format, Gga, GgaStandIn>;

} // namespace

class TestPosition : public QObject
{
    Q_OBJECT

private slots:
    void oneFixFillsThePosition();
    void fixBeyondTheBoundKeepsTheCoordinate();
    void silenceIsATimeout();
    void altitudeTypedByTheUser();
    void ggaSentenceFromTheReceiver();
};

void TestPosition::oneFixFillsThePosition()
{
    test::HubProbe hub;
    QByteArrayList sent;
    QObject::connect(&hub, &receiver::Signals::send, &hub, [&](QByteArray const& line) { sent.append(line); });
    test::Log log;
    test::PositionObserver observer(log);
    Position position(hub);
    position.attachObserver(&observer);
    QVERIFY(sent.isEmpty());
    // Construction alone neither sends nor subscribes; listening begins with requestEpoch().
    QCOMPARE(hub.listeners(), 0);

    position.requestEpoch();
    QCOMPARE(sent, QByteArrayList{"$GET,MSG,GGA\r\n"});
    QCOMPARE(hub.listeners(), 1);
    // Near misses, a truncated id and another talker prefix, must be ignored and must not end the
    // wait for the real reply.
    emit hub.responsed("1;2;3", "GPGG");
    emit hub.responsed("1;2;3", "GNGGA");
    QVERIFY(log.calls.isEmpty());
    emit hub.responsed("-33.5;151.25;42.5", "GPGGA");
    QCOMPARE(log.calls, QStringList{"dataUpdated"});
    QCOMPARE(position.lat().decDeg(), -33.5);
    // Degrees and minutes are magnitudes: -33.5 splits into 33 and 30, and the sign shows only in
    // ne(), false for south or west.
    QCOMPARE(position.lat().deg(), 33);
    QCOMPARE(position.lat().min(), 30);
    QVERIFY(!position.lat().ne());
    QCOMPARE(position.lon().decDeg(), 151.25);
    QCOMPARE(position.alt(), 42.5);
    QCOMPARE(hub.listeners(), 0);

    // A later sentence is not taken.
    emit hub.responsed("1;2;3", "GPGGA");
    QCOMPARE(position.lat().decDeg(), -33.5);
    QCOMPARE(log.calls.size(), 1);
}

void TestPosition::fixBeyondTheBoundKeepsTheCoordinate()
{
    support::RecordingHub hub;
    test::Log log;
    test::PositionObserver observer(log);
    Position position(hub);
    position.attachObserver(&observer);
    position.requestEpoch();
    hub.respond("10;20;30", "GPGGA");
    position.requestEpoch();
    // Both coordinates lie just past their limits of 90 and 180, so each sets its error and keeps
    // 10 and 20 from the first fix. The height is still taken and the observer is still told.
    hub.respond("90.001;-181;31", "GPGGA");
    QCOMPARE(log.calls, (QStringList{"dataUpdated", "dataUpdated"}));
    QCOMPARE(position.lat().error(), 1);
    QCOMPARE(position.lat().decDeg(), 10.0);
    QCOMPARE(position.lon().error(), 1);
    QCOMPARE(position.lon().decDeg(), 20.0);
    QCOMPARE(position.alt(), 31.0);
}

void TestPosition::silenceIsATimeout()
{
    test::HubProbe hub;
    test::Log log;
    test::PositionObserver observer(log);
    Position position(hub);
    position.attachObserver(&observer);
    // Non-zero starting values show that a timeout leaves the stored position untouched.
    position.lat().update(5.0);
    position.setAlt(7.0);
    QElapsedTimer clock;
    clock.start();
    position.requestEpoch();
    // qWaitFor keeps the event loop running so the timeout can fire; it must arrive between 1.9
    // and 6 seconds after the request.
    QVERIFY(QTest::qWaitFor([&] { return !log.calls.isEmpty(); }, 6000));
    QVERIFY2(clock.elapsed() >= 1900, QByteArray::number(clock.elapsed()));
    QCOMPARE(log.calls, QStringList{"timeoutOccured"});
    QCOMPARE(hub.listeners(), 0);
    QCOMPARE(position.lat().decDeg(), 5.0);
    QCOMPARE(position.alt(), 7.0);
}

void TestPosition::altitudeTypedByTheUser()
{
    support::RecordingHub hub;
    test::Log log;
    test::PositionObserver observer(log);
    Position position(hub);
    position.attachObserver(&observer);
    QCOMPARE(position.alt(), 0.0);
    // Setting the altitude by hand is purely local: no command goes out and the observer is not
    // called.
    position.setAlt(123.4);
    QCOMPARE(position.alt(), 123.4);
    QVERIFY(hub.sent().isEmpty());
    QVERIFY(log.calls.isEmpty());
}

void TestPosition::ggaSentenceFromTheReceiver()
{
    support::RecordingHub hub;
    test::Log log;
    test::PositionObserver observer(log);
    receiver::data::control::Position<Format, Gga, nmea::protocol::parser::message::gpgga::Response> position(hub);
    position.attachObserver(&observer);
    position.requestEpoch();
    QCOMPARE(hub.sent(), QByteArrayList{"$GET,MSG,GGA\r\n"});
    hub.respond("GPGGA,123519,4807.038,S,01131.000,W,1,08,0.9,545.4,M,46.9,M,,", "GPGGA");
    QCOMPARE(log.calls, QStringList{"dataUpdated"});
    // 4807.038 means 48 degrees and 7.038 minutes, negative for S. The 0.038 minute left over
    // gives 0.038 * 60 = 2.28 seconds.
    QVERIFY(std::fabs(position.lat().decDeg() - (-(48 + 7.038 / 60))) < 1e-9);
    QCOMPARE(position.lat().deg(), 48);
    QCOMPARE(position.lat().min(), 7);
    QVERIFY(std::fabs(position.lat().sec() - 2.28) < 1e-6);
    QVERIFY(!position.lat().ne());
    QVERIFY(std::fabs(position.lon().decDeg() - (-(11 + 31.0 / 60))) < 1e-9);
    QVERIFY(!position.lon().ne());
    // The altitude is the sum of the two heights in the sentence, 545.4 + 46.9 = 592.3.
    QVERIFY(std::fabs(position.alt() - 592.3) < 1e-6);
}

// A core application is enough here: it supplies the event loop the timeout case needs without
// requiring a display.
QTEST_GUILESS_MAIN(TestPosition)
#include "tst_position.moc"
