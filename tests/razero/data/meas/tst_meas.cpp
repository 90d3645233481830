/*
 * Drives the current-measurement models through a recording hub: a test starts a message, feeds it
 * receiver sentences over the wire and reads back the requests sent, the reports made and the
 * texts shown. Eight measurements share one table, and the data-driven tests run over its rows, so
 * their expectations live in the table and not in the test bodies. The dilution-of-precision model
 * is tested apart, because it collects sentences over a period and asks at the tick instead of at
 * the start. Each test builds its own fixture, so no state passes from one to the next.
 */
#include "../ReceiverWire.h"

#include "razero/data/Meas.h"
#include "razero/data/meas/current/Dop.h"
#include "razero/data/meas/current/barometer/Command.h"
#include "razero/data/meas/current/clock/Command.h"
#include "razero/data/meas/current/heading/Command.h"
#include "razero/data/meas/current/humidity/Command.h"
#include "razero/data/meas/current/position/Command.h"
#include "razero/data/meas/current/rms/Command.h"
#include "razero/data/meas/current/temperature/Command.h"
#include "razero/data/meas/current/velocity/Command.h"
#include "receiver/data/control/MessageByTimer.h"
#include "support/RecordingHub.h"
#include "support/SharedDevice.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

using receiver::data::control::IMessage;
using utils::data::control::IString;
namespace current = razero::data::meas::current;

namespace {

// The periodic message of a measurement, if it is the one of its command
// and period (the waiter then waits period + 2000 ms).
template <typename Cmd, int Period>
receiver::data::control::MessageByTimer<Cmd, Period>* timed(IMessage& msg)
{
    // The period is part of the type, so a message with the right command but another period also
    // gives null. A caller that dereferences the result without a check relies on the table row
    // for that measurement having the same command and period.
    return dynamic_cast<receiver::data::control::MessageByTimer<Cmd, Period>*>(&msg);
}

// One row of expectations. The two accessors are functions of the model and not references,
// because each test makes a new model and the row has to find its message and text there.
struct Measurement
{
    char const* name;
    QByteArray request;
    // Written without the leading dollar sign and the checksum. It starts with the two-letter
    // talker, which a test can cut off with mid(2).
    QByteArray sentence;
    std::function<IMessage&(razero::data::meas::ICurrent&)> msg;
    std::function<IString const&(razero::data::meas::ICurrent&)> text;
    // Empty where the exact title is not pinned; the test then only requires that there is one.
    QString title;
    // The text after the sentence above was taken, with its rounding.
    QString value;
    // Whether the message is the periodic message of its command and period.
    std::function<bool(IMessage&)> timedAsTheCatalogueSays;
};

// The order matters: firstReadingOfZeroIsShown_data() names rows by index, so a new row belongs at
// the end. Some values are computed: in "rms", 0.030 is the root of 0.023² + 0.020², and 0.031 is
// the last field. In "barometer", 1.0154 bar times 750.06 gives 761.6 mmHg, while the inch field,
// 29.9870 times 25.4, would round to 761.7, so the row also shows which field is used.
QList<Measurement> const measurements{
    {"position", "$GET,MSG,GGA\r\n", "GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,",
     [](auto& c) -> IMessage& { return c.position().msg(); },
     [](auto& c) -> IString const& { return c.position().solution(); }, "Solution", "Standalone",
     [](IMessage& m) { return timed<current::position::Command, 1000>(m) != nullptr; }},
    {"rms", "$GET,MSG,GST\r\n", "GPGST,172814.0,0.006,0.023,0.020,273.6,0.023,0.020,0.031",
     [](auto& c) -> IMessage& { return c.rms().msg(); }, [](auto& c) -> IString const& { return c.rms().rms(); },
     QString(), "0.030 / 0.031", [](IMessage& m) { return timed<current::rms::Command, 1000>(m) != nullptr; }},
    {"velocity", "$GET,MSG,VTG\r\n", "GPVTG,054.7,T,034.4,M,005.5,N,010.2,K",
     [](auto& c) -> IMessage& { return c.velocity().msg(); },
     [](auto& c) -> IString const& { return c.velocity().velocity(); }, QString(), "10.20",
     [](IMessage& m) { return timed<current::velocity::Command, 1000>(m) != nullptr; }},
    {"heading", "$GET,MSG,THS\r\n", "GPTHS,77.52,E", [](auto& c) -> IMessage& { return c.heading().msg(); },
     [](auto& c) -> IString const& { return c.heading().value(); }, QString(), "77.52",
     [](IMessage& m) { return timed<current::heading::Command, 1000>(m) != nullptr; }},
    {"barometer", "$GET,MSG,MMB\r\n", "GPMMB,29.9870,I,1.0154,B",
     [](auto& c) -> IMessage& { return c.barometer().msg(); },
     [](auto& c) -> IString const& { return c.barometer().pressure(); }, QString(), "761.6",
     [](IMessage& m) { return timed<current::barometer::Command, 10000>(m) != nullptr; }},
    {"temperature", "$GET,MSG,MTA\r\n", "GPMTA,21.5,C", [](auto& c) -> IMessage& { return c.temperature().msg(); },
     [](auto& c) -> IString const& { return c.temperature().air(); }, QString(), "21.5",
     [](IMessage& m) { return timed<current::temperature::Command, 10000>(m) != nullptr; }},
    {"humidity", "$GET,MSG,MHU\r\n", "GPMHU,45.5,8.1,9.5,C", [](auto& c) -> IMessage& { return c.humidity().msg(); },
     [](auto& c) -> IString const& { return c.humidity().relative(); }, QString(), "45.5",
     [](IMessage& m) { return timed<current::humidity::Command, 10000>(m) != nullptr; }},
    {"clock", "$GET,MSG,ZDA\r\n", "GPZDA,201530.00,04,07,2002,00,00",
     [](auto& c) -> IMessage& { return c.clock().msg(); }, [](auto& c) -> IString const& { return c.clock().date(); },
     QString(), "2002-07-04", [](IMessage& m) { return timed<current::clock::Command, 1000>(m) != nullptr; }},
};

// The hub comes first because the wire and the model are built on it; members are destroyed in
// reverse order, so it also outlives them.
struct Fixture
{
    support::RecordingHub hub;
    test::ReceiverWire wire{hub};
    razero::data::Meas meas{hub};
    test::Calls calls;
};

// Five of the twelve satellite fields are filled: 04, 05, 09, 12 and 24. The three dilution values
// at the end differ from those of the GLONASS sentence, so a test can tell whose are shown.
QByteArray const gpsGsa = "GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1";
// Two satellites, 65 and 66, which makes seven together with the GPS sentence.
QByteArray const glonassGsa = "GLGSA,A,3,65,66,,,,,,,,,,,2.6,1.4,2.2";

} // namespace

// Qt Test runs the private slots as tests and calls the slot with the same name plus _data first
// to get the rows. That is why the two wrappers below hand on measurement_data(): their tests run
// over the same table.
class TestMeas : public QObject
{
    Q_OBJECT

private slots:
    void measurement_data();
    void measurement();
    void sentencesOfAnotherTalkerAreNotTaken_data() { measurement_data(); }
    void sentencesOfAnotherTalkerAreNotTaken();
    void stoppedMeasurementTakesNothing_data() { measurement_data(); }
    void stoppedMeasurementTakesNothing();
    void firstReadingOfZeroIsShown_data();
    void firstReadingOfZeroIsShown();
    void disconnectionStopsEveryMeasurement();
    void dopAsksOncePerPeriodAfterStart();
    void dopStartsOnceStopsOnDisconnection();
    void dopAsksAgainOnlyWhenAnswered();
    void dopSharesItsDevice_data() { support::SharedDevice::rows(); }
    void dopSharesItsDevice();
    void dopIdleAndClear();
};

void TestMeas::measurement_data()
{
    // Only the index travels through the Qt Test table; the test takes the row itself from the
    // list, functions included.
    QTest::addColumn<int>("row");
    for (int i = 0; i < measurements.size(); ++i)
        QTest::newRow(measurements.at(i).name) << i;
}

void TestMeas::measurement()
{
    QFETCH(int, row);
    Measurement const& m = measurements.at(row);
    Fixture f;
    auto& current = f.meas.current();
    IMessage& msg = m.msg(current);
    // The exact type is checked, since the period cannot be seen in the traffic of such a short
    // test.
    QVERIFY(m.timedAsTheCatalogueSays(msg));
    // Attached before the start, so that a report made too early would also be in the list.
    msg.attachObserver(&f.calls);

    msg.start();
    // Compared right after start() with no waiting: the first request goes out within the call,
    // not at the first tick of the period.
    QCOMPARE(f.hub.sent(), QByteArrayList{m.request});
    f.wire.sentence(m.sentence);
    // One sentence makes exactly one report.
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    QCOMPARE(m.text(current).value(), m.value);
    // Kept for the comparison after idle(), which must leave the title as it is.
    QString const title = m.text(current).name();
    QVERIFY(!title.isEmpty());
    if (!m.title.isEmpty())
        QCOMPARE(title, m.title);

    // Silence makes the message idle its parser: the value empties, the title
    // stays. clear() empties both.
    msg.idle();
    QCOMPARE(m.text(current).value(), QString());
    QCOMPARE(m.text(current).name(), title);
    msg.clear();
    QCOMPARE(m.text(current).name(), QString());
    msg.stop();
}

void TestMeas::sentencesOfAnotherTalkerAreNotTaken()
{
    QFETCH(int, row);
    Measurement const& m = measurements.at(row);
    Fixture f;
    IMessage& msg = m.msg(f.meas.current());
    msg.attachObserver(&f.calls);
    msg.start();
    // The same sentence with its talker replaced, for example GPGGA becomes GNGGA. The fields stay
    // readable, so only the talker can be the ground for leaving it.
    f.wire.sentence("GN" + m.sentence.mid(2));
    // The opposite case: the talker fits, but the kind belongs to none of the table's
    // measurements.
    f.wire.sentence("GPGSA,A,3,,,,,,,,,,,,,1,1,1");
    QVERIFY(f.calls.list.isEmpty());
    QCOMPARE(m.text(f.meas.current()).value(), QString());
    msg.stop();
}

void TestMeas::stoppedMeasurementTakesNothing()
{
    QFETCH(int, row);
    Measurement const& m = measurements.at(row);
    Fixture f;
    IMessage& msg = m.msg(f.meas.current());
    msg.attachObserver(&f.calls);
    // Sent before the first start, when the observer is already attached: a message takes
    // sentences only while it runs.
    f.wire.sentence(m.sentence);
    msg.start();
    msg.stop();
    // Sent again after the stop, with a request already out. An answer that comes late must not
    // change the text either.
    f.wire.sentence(m.sentence);
    QVERIFY(f.calls.list.isEmpty());
    QCOMPARE(m.text(f.meas.current()).value(), QString());
}

// Zero is the reading most easily taken for no reading at all. The text has to become "0.00" or
// "0.0", with the decimals of that measurement, and not stay empty.
void TestMeas::firstReadingOfZeroIsShown_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QByteArray>("sentence");
    QTest::addColumn<QString>("value");
    // The number is the index in the measurements table: 3 is heading, 4 barometer, 5 temperature,
    // 6 humidity and 2 velocity.
    QTest::newRow("heading") << 3 << QByteArray("GPTHS,0.00,E") << "0.00";
    QTest::newRow("barometer") << 4 << QByteArray("GPMMB,0,I,0,B") << "0.0";
    QTest::newRow("temperature") << 5 << QByteArray("GPMTA,0,C") << "0.0";
    QTest::newRow("humidity") << 6 << QByteArray("GPMHU,0,0,0,C") << "0.0";
    QTest::newRow("velocity") << 2 << QByteArray("GPVTG,0,T,0,M,0,N,0,K") << "0.00";
}

void TestMeas::firstReadingOfZeroIsShown()
{
    QFETCH(int, row);
    QFETCH(QByteArray, sentence);
    QFETCH(QString, value);
    Measurement const& m = measurements.at(row);
    Fixture f;
    m.msg(f.meas.current()).start();
    f.wire.sentence(sentence);
    // Stopping does not empty the text, so the value can be compared afterwards.
    m.msg(f.meas.current()).stop();
    QCOMPARE(m.text(f.meas.current()).value(), value);
    // The change mark must be set as well, since going from empty to zero is a change.
    QVERIFY(m.text(f.meas.current()).valueChanged());
}

// Starts the eight messages and the dilution model, then drops the device and checks each one,
// because each has to react to the disconnection itself.
void TestMeas::disconnectionStopsEveryMeasurement()
{
    Fixture f;
    auto& c = f.meas.current();
    for (Measurement const& m : measurements)
        m.msg(c).start();
    c.dop().start();
    f.hub.connectDevice();
    // Shows that the message ran before the disconnection; without this the checks below could
    // pass on a message that never started. The second pair of parentheses keeps the comma of the
    // template arguments from splitting the macro's argument.
    QVERIFY((timed<current::position::Command, 1000>(c.position().msg())->running()));

    f.hub.disconnectDevice();
    QVERIFY((!timed<current::position::Command, 1000>(c.position().msg())->running()));
    QVERIFY((!timed<current::rms::Command, 1000>(c.rms().msg())->running()));
    QVERIFY((!timed<current::velocity::Command, 1000>(c.velocity().msg())->running()));
    QVERIFY((!timed<current::heading::Command, 1000>(c.heading().msg())->running()));
    QVERIFY((!timed<current::barometer::Command, 10000>(c.barometer().msg())->running()));
    QVERIFY((!timed<current::temperature::Command, 10000>(c.temperature().msg())->running()));
    QVERIFY((!timed<current::humidity::Command, 10000>(c.humidity().msg())->running()));
    QVERIFY((!timed<current::clock::Command, 1000>(c.clock().msg())->running()));
    // The interface does not offer running(), so the concrete class is needed. The reference cast
    // throws if the model is of another type.
    QVERIFY(!dynamic_cast<current::Dop&>(c.dop()).running());

    // Nothing is taken or sent any more.
    f.hub.clear();
    // Each sentence would be taken by a running measurement, as measurement() shows.
    for (Measurement const& m : measurements)
        f.wire.sentence(m.sentence);
    QCOMPARE(c.position().solution().value(), QString());
    // 1200 ms covers one period of the messages that ask every second. The 10 s ones would not ask
    // within it, so for them the running() checks above are what counts.
    QVERIFY(!f.hub.waitSent(1, 1200));
}

void TestMeas::dopAsksOncePerPeriodAfterStart()
{
    Fixture f;
    auto& dop = f.meas.current().dop();
    dop.attachObserver(&f.calls);
    // Started before the model, so the measured time cannot come out shorter than the real wait.
    QElapsedTimer clock;
    clock.start();
    dop.start();
    // Unlike the table's messages, this one sends nothing at the start; its first request comes
    // with the first tick.
    QVERIFY(f.hub.sent().isEmpty());
    // The sentences of the period: GPS and GLONASS, and an answer of another kind.
    f.wire.sentence(gpsGsa);
    // Sent after the GPS sentence on purpose: the satellites of both are added up, while the
    // dilution values shown are those of the later one.
    f.wire.sentence(glonassGsa);
    f.wire.sentence(measurements.front().sentence);

    QVERIFY(f.hub.waitSent(1, 3000));
    // The period is 1 s; 900 ms leaves room for a timer that fires slightly early.
    QVERIFY2(clock.elapsed() >= 900, QByteArray::number(clock.elapsed()));
    QCOMPARE(f.hub.sent(), QByteArrayList{"$GET,MSG,GSA\r\n"});
    // The tick turned the collected sentences into texts before asking again.
    QCOMPARE(f.calls.list, QStringList{"dataUpdated"});
    // Five GPS satellites and two GLONASS ones. The three values below are 2.6, 1.4 and 2.2 of the
    // GLONASS sentence, shown with two decimals.
    QCOMPARE(dop.sats().value(), QString("7"));
    QCOMPARE(dop.pdop().value(), QString("2.60"));
    QCOMPARE(dop.hdop().value(), QString("1.40"));
    QCOMPARE(dop.vdop().value(), QString("2.20"));
    QVERIFY(!dop.sats().name().isEmpty());
    dop.stop();
}

void TestMeas::dopStartsOnceStopsOnDisconnection()
{
    Fixture f;
    auto& dop = dynamic_cast<current::Dop&>(f.meas.current().dop());
    dop.start();
    // The second start must not add a second timer, which would double the requests.
    dop.start();
    QVERIFY(dop.running());
    QVERIFY(f.hub.waitSent(1, 3000));
    // Long enough for a request from a doubled timer to show up, and well short of the next 1 s
    // period.
    QTest::qWait(300);
    QCOMPARE(f.hub.sent().size(), 1);

    f.hub.disconnectDevice();
    QVERIFY(!dop.running());
    // A new start after the reconnection runs again.
    dop.start();
    QVERIFY(dop.running());
    dop.stop();
    QVERIFY(!dop.running());
}

// While the sentences asked for have not come, the periods go on making
// the texts but ask again only once the receiver was silent for the
// time-out, which doubles while it stays silent (the first, 1 s, ends with
// the second period); a GSA of any talker is an answer, another sentence is
// not, and once every request out is answered the next period asks.
void TestMeas::dopAsksAgainOnlyWhenAnswered()
{
    Fixture f;
    auto& dop = f.meas.current().dop();
    dop.attachObserver(&f.calls);
    dop.start();
    QVERIFY(f.hub.waitSent(1, 3000));
    // Each period makes one report even without sentences, so three reports mean that three
    // periods have passed.
    QVERIFY(QTest::qWaitFor([&] { return f.calls.list.size() >= 3; }, 4000));
    qsizetype const unanswered = f.hub.sent().size();
    // The first request goes out with the first period, a second one after the 1 s time-out. The
    // time-out is then 2 s, so a third request cannot be out yet when the third period ends.
    QVERIFY2(unanswered <= 2, QByteArray::number(unanswered));
    // A position sentence, which must not count as an answer.
    f.wire.sentence(measurements.front().sentence);
    // One answer for each request out, beginning with GLONASS, so that a single open request is
    // already answered by a talker other than GPS.
    for (qsizetype i = 0; i < unanswered; ++i)
        f.wire.sentence(i % 2 == 0 ? glonassGsa : gpsGsa);
    // With nothing left open the next period asks again; 1500 ms is more than one period and less
    // than two.
    QVERIFY(f.hub.waitSent(unanswered + 1, 1500));
    QCOMPARE(f.hub.sent(), QByteArrayList(unanswered + 1, "$GET,MSG,GSA\r\n"));
    dop.stop();
}

// Stopped while its request is out, beside reads the device never answers,
// at a slow device (support::SharedDevice).
void TestMeas::dopSharesItsDevice()
{
    Fixture f;
    auto& dop = f.meas.current().dop();
    // The helper gets the start and the stop as functions and the request without its line end.
    support::SharedDevice::check(f.hub, { [&] { dop.start(); }, [&] { dop.stop(); }, "$GET,MSG,GSA", 1000, 1000 });
}

void TestMeas::dopIdleAndClear()
{
    Fixture f;
    auto& dop = f.meas.current().dop();
    dop.start();
    f.wire.sentence(gpsGsa);
    // The request is sent at the tick, after the collected sentences were made into texts, so
    // waiting for it also waits for the texts.
    QVERIFY(f.hub.waitSent(1, 3000));
    dop.stop();
    // The GPS sentence came alone, so only its five satellites count. The texts outlive stop().
    QCOMPARE(dop.sats().value(), QString("5"));
    QString const title = dop.pdop().name();

    // The same rule as for the table's measurements: idle() empties the values and keeps the
    // titles, clear() empties the titles too.
    dop.idle();
    QCOMPARE(dop.sats().value(), QString());
    QCOMPARE(dop.pdop().name(), title);
    dop.clear();
    QCOMPARE(dop.pdop().name(), QString());
}

// The timers need an event loop but no window system, so a core application is enough. The moc
// output is included below because the class with Q_OBJECT is declared in this source file.
QTEST_GUILESS_MAIN(TestMeas)
#include "tst_meas.moc"
